/*
 * Shows a web page beneath a header with a title and a close button. The constructor builds the
 * header and leaves everything hidden, since onStart() needs the header's height to place the
 * native view. The close button, the back key and a failed load all call finish(), and onStop()
 * then undoes what onStart() set up.
 */
#include "qbkitlibrary/engagement/contents/QBContentWebview.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "engine/native/Native.hpp"
#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"
#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"
#include "qbkitlibrary/ui/framework/ButtonBasic.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

// Also the side of the square close image, which therefore fills the band's height and ends flush
// with the screen's right edge.
constexpr double webHeaderHeight = 44;

}  // namespace

QBContentWebview::QBContentWebview(WebviewConfig config) : config_(std::move(config)) {
    insert(QBTouchLocker::newGlobalLocker(4));
    emplace<Rect>(screen().center(), screen().size())->setFillColor(Color::gray(0.17));
    addHeader();
    isVisible = false;
}

void QBContentWebview::onStart() {
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { finish(); });
    Bounds area = screen().bounds();
    // Moves the page's top edge below the header: with a screen top of 0 and a header 44 high, the
    // page begins at 44.
    area.yMin += header_->height();
    webView_ = native().newWebView(
        {.area = area, .onUrlRequest = [this](const UrlRequest& request) { return urlRequest(request); }});
    webView_->request(config_.link);
    isVisible = true;
}

void QBContentWebview::onStop() {
    QBBackKeyListeners::removeBackKeyListener(*this);
    webView_.reset();
    isVisible = false;
    // Kept last because the callback may remove this page from the display, so no member should be
    // used after it.
    if (config_.onClose) config_.onClose(*this);
}

void QBContentWebview::addHeader() {
    header_ = emplace<Group>();
    const double middle = screen().screenTop + webHeaderHeight / 2;
    // Unseen, it gives the band its size whatever the title and the button measure.
    header_->emplace<Rect>(Point{screen().bounds().center().x, middle}, Size{screen().screenWidth, webHeaderHeight})
        ->isVisible = false;
    header_->insert(
        QBStyle::newText({.style = config_.titleStyle, .label = config_.title, .x = screen().centerX, .y = middle}));

    const auto newCross = [](Group&) {
        return QBStyle::newImage(
            {.name = libraryAsset("QBClose_button.png"), .width = webHeaderHeight, .height = webHeaderHeight});
    };
    header_->emplace<ButtonBasic>(ButtonBasicParams{.contents = newCross, .onRelease = [this] { finish(); }})
        ->setPosition({screen().screenRight - webHeaderHeight / 2, middle});
}

bool QBContentWebview::urlRequest(const UrlRequest& request) {
    // A cancelled load is not treated as a failure and goes on to the listener like any other
    // request.
    if (request.errorCode && request.errorCode != UrlRequest::cancelled) {
        ErrorAlert{"QB Internet Error Title", "QB Internet Error Description", "QB Generic Confirm"}.show();
        // Closing waits for a timer because finish() leads to onStop(), which would destroy the
        // web view while its own callback is still running.
        startTimer(1ms, [this] { finish(); });
        return false;
    }
    return !config_.urlRequestListener || config_.urlRequestListener(*this, request);
}

}  // namespace qb
