#pragma once

#include "engine/native/WebView.hpp"
#include "qbkitlibrary/ui/contents/QBContent.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

namespace qb {

class QBContentWebview;

struct WebviewConfig {
    std::string link;
    std::string title;
    TextStyle titleStyle{.size = 20, .color = Color::gray(1)};
    /// Says whether an address may load; without it every one may.
    std::function<bool(QBContentWebview& page, const UrlRequest&)> urlRequestListener;
    /// Runs when the page stops: the place to remove it from the display.
    std::function<void(QBContentWebview& page)> onClose;
};

/// A web page over the whole screen, under a title and a close button. It needs no stack, and shows once started:
///
///     make<QBContentWebview>(WebviewConfig{.link = link, .onClose = &DisplayObject::removeSelf})->gameObject_start();
///
/// A page that fails to load says so in an alert, and closes.
class QBContentWebview : public QBContent {
public:
    explicit QBContentWebview(WebviewConfig config);
    QBContentWebview(QBContentStack&, WebviewConfig config) : QBContentWebview(std::move(config)) {}

    /// Closes the page.
    void finish() { gameObject_stop(); }
    /// The band across the top of the visible screen that holds the title and the close button.
    const Group& header() const { return *header_; }

private:
    void onStart() override;
    void onStop() override;

    void addHeader();
    bool urlRequest(const UrlRequest& request);

    WebviewConfig config_;
    Ref<Group> header_;
    std::unique_ptr<WebView> webView_;
};

}  // namespace qb
