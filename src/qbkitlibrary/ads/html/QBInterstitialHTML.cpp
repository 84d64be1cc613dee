#include "qbkitlibrary/ads/html/QBInterstitialHTML.hpp"

#include <nlohmann/json.hpp>

#include "engine/display/Shapes.hpp"
#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/ads/AdCloseButton.hpp"
#include "qbkitlibrary/ads/AdLinks.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

constexpr const char* htmlPageFile = "interstitialHTML.html";

std::string htmlPageAddress() { return fileUrl({htmlPageFile, Directory::temporary}); }

std::string formFields(const Json& parameters) {
    std::string fields;
    for (const auto& [name, value] : parameters.items()) {
        fields += name + "=" + urlEscape(parameterText(value), UrlEscaping::form) + "&";
    }
    return fields;
}

}  // namespace

void QBInterstitialHTML::init(const Json& networkParams, Handler didClick, Handler didClose) {
    clickCallback_ = std::move(didClick);
    closeCallback_ = std::move(didClose);

    const std::string url = textOf(networkParams, "requestUrl").value_or("");
    const std::string fields = formFields(memberOf(networkParams, "requestParams"));
    if (textOf(networkParams, "requestType") == "POST") {
        request_ = {.url = url,
                    .method = HttpMethod::post,
                    .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "text/html"}},
                    .body = fields};
    } else {
        request_ = {.url = url + "?" + fields};
    }
}

void QBInterstitialHTML::showInterstitial(const std::string&, LoadedCallback loadedAdCallback) {
    const auto show = [this, loadedAdCallback] {
        if (loadedAdCallback) loadedAdCallback(cached_);
        if (cached_) showStoredPage();
    };
    cached_ ? show() : fetchPage(show);
}

void QBInterstitialHTML::cacheScreen(const std::string&) {
    fetchPage([] {});
}

void QBInterstitialHTML::fetchPage(const std::function<void()>& then) {
    const auto onResponse = [this, then](const HttpResponse& response) {
        cached_ = response.isSuccess() && !response.body.empty();
        if (cached_) {
            const auto error = files().replace(htmlPageFile, Directory::temporary, response.body);
            cached_ = !error || error->isRenamed;
        }
        then();
    };
    http().request(request_, {*this, onResponse});
}

void QBInterstitialHTML::showStoredPage() {
    removePage();
    frame_ = newGroup();
    const auto backdrop = frame_->add(newRect(screen().center(), screen().size()));
    backdrop->setFillColor(Color::gray(45.0 / 255));
    backdrop->addEventListener<TouchEvent>(*this, [](const TouchEvent&) { return true; });
    frame_->insert(newAdCloseButton([this] { close(false); }));

    const Size size{screen().screenWidth - adCloseButtonSize, screen().screenHeight - adCloseButtonSize};
    native().showWebPopup(*this, htmlPageAddress(),
                          {.area = Bounds::around(screen().bounds().center(), size),
                           .onUrlRequest = [this](const UrlRequest& request) { return onLink(request); }});
}

bool QBInterstitialHTML::onLink(const UrlRequest& request) {
    const std::string document = request.url.substr(0, request.url.find('#'));
    if (document == htmlPageAddress() || urlUnescape(document) == htmlPageAddress()) return true;

    // Refusing closes the pop-up, so a link that may not go out ends the interstitial too.
    leaving_.cancel();
    leaving_ = QBTimer::performWithDelay(*this, 10ms, [this, link = request.url] {
        const bool goesOut = isWebOrStoreAddress(link);
        close(goesOut);
        if (goesOut) native().openUrl(link);
    });
    return false;
}

void QBInterstitialHTML::removePage() {
    if (!frame_) return;
    leaving_.cancel();
    removeAndReset(frame_);
    native().cancelWebPopup();
}

void QBInterstitialHTML::close(bool wasClick) {
    removePage();
    if (const Handler callback = wasClick ? clickCallback_ : closeCallback_) callback();
}

}  // namespace qb
