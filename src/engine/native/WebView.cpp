/*
 * Puts an address to the listener before it is loaded: request() defers to navigate(), which asks
 * and then loads.
 */
#include "engine/native/WebView.hpp"

#include "engine/base/Guard.hpp"
#include "engine/files/Files.hpp"
#include "engine/time/Timer.hpp"

namespace engine {

void WebView::request(std::string url) {
    performWithDelay(*this, 0ms, [this, url = std::move(url)] { navigate(url); });
}

void WebView::navigate(const std::string& url) {
    // The listener may destroy the view while it is asked, so load() runs only if the view still
    // exists.
    const Weak self(this);
    if (ask({url}) && self) load(url);
}

bool WebView::ask(const UrlRequest& request) {
    const auto listener = params_.onUrlRequest;  // A copy, which survives the view.
    bool isAllowed = !listener;
    if (listener) guarded([&] { isAllowed = listener(request); });
    return isAllowed;
}

std::string fileUrl(const FileRef& file) {
    const auto path = files().pathFor(file.filename, file.baseDir);
    return path ? "file://" + std::filesystem::absolute(*path).string() : "";
}

}  // namespace engine
