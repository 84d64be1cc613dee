/*
 * Registers the device's token with a push service and opens the page that a push's text points
 * to. Init fills empty settings from the host's and listens for notification events, sending
 * tokens to registerDevice and remote pushes to receivedNotification. A push reaches followLink
 * directly while the application is inactive, and otherwise through an alert.
 */
#include "qbkitlibrary/notifications/QBPush.hpp"

#include <regex>

#include "engine/native/Native.hpp"
#include "engine/net/Digest.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

namespace {

std::string firstMatch(const std::string& text, const std::string& pattern) {
    // The matcher recurses for each character, and no push service carries a text as long as this.
    const std::string start = text.substr(0, 2048);
    std::smatch match;
    return std::regex_search(start, match, std::regex(pattern)) ? match.str() : "";
}

}  // namespace

void QBPush::init() {
    const auto* provided = findModule<QBPushConfig>();
    expect(provided, "ERROR : QBPush : init - QBPushConfig not found!");
    config_ = *provided;
    if (config_.appKey.empty()) config_.appKey = hostSetting("push.appKey");
    if (config_.appSecret.empty()) config_.appSecret = hostSetting("push.appSecret");
    if (config_.linkBaseURL.empty()) config_.linkBaseURL = hostSetting("push.linkBaseURL");

    // Init may run again, and a second listener would handle each push twice.
    runtime().removeEventListeners<NotificationEvent>(*this);
    runtime().addEventListener<NotificationEvent>(*this, [this](const NotificationEvent& event) {
        if (event.type == NotificationEvent::Type::remoteRegistration && event.token) registerDevice(*event.token);
        if (event.type == NotificationEvent::Type::remote) receivedNotification(event);
    });
}

void QBPush::receivedNotification(const NotificationEvent& event) {
    const std::string& text = event.notification.alert;
    if (!event.isApplicationActive) return followLink(text);
    // The text is captured by copy, because the answer may come after the event is gone.
    const auto onClose = [this, text](const AlertEvent& answer) {
        // Buttons count from 1, so 2 is "View".
        if (answer.index == 2) followLink(text);
    };
    native().showAlert({"Push Alert", text, {"Close", "View"}}, {*this, onClose});
}

void QBPush::registerDevice(const std::string& token) const {
    const std::string service = hostSetting("push.baseURL");
    // Dots alone would climb the path, escaped or not.
    if (service.empty() || token.find_first_not_of('.') == std::string::npos) return;
    http().request({.url = service + "/api/device_tokens/" + urlEscape(token, UrlEscaping::unreserved),
                    .method = HttpMethod::put,
                    .headers = {{"Authorization", "Basic " + base64(config_.appKey + ":" + config_.appSecret)}}});
}

void QBPush::followLink(const std::string& alertText) const {
    if (const std::string address = firstMatch(alertText, R"(http://\S+)"); !address.empty()) {
        native().openUrl(address);
        return;
    }
    // Used only when the text holds no full address. With the default pattern, "Try Space Cats!
    // Now" matches up to the exclamation mark and becomes "try-space-cats".
    std::string phrase = firstMatch(alertText, config_.linkRegex);
    for (char& letter : phrase) {
        // The character functions are undefined for negative values, which a plain char can hold.
        const auto byte = static_cast<unsigned char>(letter);
        letter = std::isspace(byte) ? '-' : static_cast<char>(std::tolower(byte));
    }
    if (!phrase.empty() && !config_.linkBaseURL.empty()) native().openUrl(config_.linkBaseURL + phrase);
}

}  // namespace qb
