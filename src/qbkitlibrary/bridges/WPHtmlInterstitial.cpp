/*
 * Keeps one interstitial per id, downloads its page into a temporary file and has the native side
 * show that file. `init` must come first, as the download and the display both use the address it
 * stores; display only after the prepare callback has reported success. `page_` merely marks that
 * the download succeeded, while the content lies in the file that `pageFile` names.
 */
#include "qbkitlibrary/bridges/WPHtmlInterstitial.hpp"

#include "engine/files/Files.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"

namespace qb {

namespace {

struct HtmlInterstitials {
    std::map<std::string, WPHtmlInterstitial> byId;
};

}  // namespace

WPHtmlInterstitial& WPHtmlInterstitial::getInstance(const std::string& id) {
    // An existing entry is left alone, and map entries do not move, so the reference survives
    // later additions.
    return require<HtmlInterstitials>().byId.try_emplace(id, id).first->second;
}

bool WPHtmlInterstitial::init(std::string url, const std::function<void()>& onClose) {
    url_ = std::move(url);
    if (!onClose) return true;
    // The handler must remove its own listener, which exists only once the registration returns,
    // so both reach it through a shared pointer.
    const auto listener = std::make_shared<Listener>();
    *listener = listenToWPEvent(*this, "WP8-ClosedWebView-" + name_, [listener, onClose](const WPEvent&) {
        listener->remove();
        safeCall(onClose);
    });
    return true;
}

void WPHtmlInterstitial::prepareInterstitial(OnPrepared callback) {
    // With a page held, the callback runs before this returns.
    if (page_) return callback(true, &*page_);
    const auto onDownloaded = [this, callback = std::move(callback)](const HttpResponse& response) {
        // A successful response with an empty body counts as a failure.
        const bool success = response.isSuccess() && response.bytesTransferred > 0;
        if (success) page_.emplace();
        safeCall(callback, success, getPreparedInterstitial());
    };
    http().request({.url = url_, .saveAs = pageFile()}, {*this, onDownloaded});
}

void WPHtmlInterstitial::displayInterstitial() const {
    const FileRef file = pageFile();
    // The page lies in a local file but comes from the web, so it must not get a local file's rights.
    dispatchWPEvent("WPShowWebView", {{"file", files().pathFor(file.filename, file.baseDir).value().string()},
                                      {"moduleId", name_},
                                      {"targetUrl", url_},
                                      {"allowFileAccess", false}});
}

FileRef WPHtmlInterstitial::pageFile() const {
    // The name comes from the remote ad list.
    return {urlEscape(name_, UrlEscaping::unreserved) + ".html", Directory::temporary};
}

}  // namespace qb
