/*
 * Turns a JSON payload into a link and, in the other direction, a link that opens the application
 * into a payload that is kept and announced. Writing encodes and then escapes, reading unescapes
 * and then decodes, so the two orders must stay mirrored.
 */
#include "qbkitlibrary/social/links/QBURLSchemeHandler.hpp"

#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {

QBURLSchemeHandler::QBURLSchemeHandler() {
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationOpen && event.url) readLink(*event.url);
    });
}

std::string QBURLSchemeHandler::buildURL(const std::string& scheme, const Json& params) {
    // Whatever uses the module has its handler read the links that open the application from then on.
    require<QBURLSchemeHandler>();
    return fmt::format("{}://{}/data;{}", scheme, hostSetting("urlScheme.authority"), urlEscape(encodeJson(params)));
}

void QBURLSchemeHandler::readLink(const std::string& link) {
    // Cleared first, so a link that does not parse leaves an empty table rather than the previous
    // payload, and sends no notification.
    params_ = Json::object();
    const auto url = Url::parse(link);
    if (!url) return;
    const Json payload = decodeJson(urlUnescape(url->params));
    if (payload.is_structured()) params_ = payload;
    notifications().notify(kApplicationOpenedFromURL, payload.is_structured() ? payload : Json());
}

}  // namespace qb
