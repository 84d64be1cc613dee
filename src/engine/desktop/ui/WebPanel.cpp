/*
 * Shows a card where a web page would be. load() checks the address and asks the launcher, then
 * offers a button that opens the browser; giveUp() shows a refusal instead and reports the failed
 * load. Both begin with showCard(), which throws the former card away, so whatever else belongs on
 * a card has to be added after that call. All of it hangs in one group on the layer, which the
 * destructor removes.
 */
#include "engine/desktop/ui/WebPanel.hpp"

#include <cmath>
#include <numbers>

#include "engine/desktop/ui/DialogButton.hpp"
#include "engine/desktop/ui/Look.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/net/Url.hpp"

namespace engine {
namespace {

constexpr double webCardSide = 264;

void addGlobe(Group& card, Point center, double radius) {
    const auto addStroke = [](const Ref<Shape>& shape, Color color, double width) {
        shape->strokeColor = color;
        shape->strokeWidth = width;
    };
    card.emplace<Circle>(center, radius)->setFillColor(look::sky);
    std::vector<Point> meridian;
    // Forty steps of pi / 20 make a full turn, so the last of the 41 points meets the first and
    // closes the ellipse.
    for (int step = 0; step <= 40; ++step) {
        const double angle = step * std::numbers::pi / 20;
        meridian.push_back(center + Point{0.45 * std::sin(angle), std::cos(angle)} * radius);
    }
    addStroke(card.emplace<Line>(meridian), look::cream, 2.5);
    for (const double latitude : {-0.36, 0.36}) {
        // The ends lie on the circle itself: with a radius of 36, each line reaches about 33.7 to
        // both sides, 12.7 above or below the centre.
        const Point reach = Point{std::cos(latitude), std::sin(latitude)} * radius;
        addStroke(card.emplace<Line>(std::vector{center + reach, center + Point{-reach.x, reach.y}}), look::cream, 2.5);
    }
    // A second circle, drawn last to cover the ends of the lines; its fill is transparent so that
    // the globe shows through.
    const auto outline = card.emplace<Circle>(center, radius);
    outline->setFillColor(Color::gray(0, 0));
    addStroke(outline, look::cocoa, 3);
}

}  // namespace

WebPanel::WebPanel(WebViewParams params, Group& layer, Launcher& launcher)
    : WebView(std::move(params)), launcher_(launcher), root_(layer.emplace<Group>()) {
    const Bounds& area = this->params().area;
    if (this->params().hasBackground) look::addPlate(*root_, area, 0, look::mint);
    root_->emplace<TouchArea>(area)->swallowTouches();
}

WebPanel::~WebPanel() { root_->removeSelf(); }

void WebPanel::load(const std::string& url) {
    const Url address = Url::parse(url).value_or(Url{});
    // The scheme is tested first, so the launcher is asked about web addresses only. Others are
    // refused even where some program would handle them.
    if ((address.scheme != "http" && address.scheme != "https") || !launcher_.canOpen(url)) return giveUp(url);

    showCard("This page opens in your browser.");
    const auto host = look::addWriting(*card_, address.host, 15, {220, 20});
    host->setFillColor(look::berry);
    host->y = 38;
    card_
        ->emplace<DialogButton>("Open in browser", 200, look::leaf,
                                [this, url] {
                                    // canOpen() looked only for a handler; opening can still fail
                                    // later, and the load then counts as failed.
                                    if (!launcher_.open(url)) giveUp(url);
                                })
        ->y = 84;
}

void WebPanel::giveUp(const std::string& url) {
    showCard("This page cannot be shown.");
    fail(url, UrlRequest::unsupported);
}

void WebPanel::showCard(const std::string& message) {
    const Bounds& area = params().area;
    removeAndReset(card_);
    card_ = root_->emplace<Group>();
    card_->setPosition(area.center());
    // Shrinks the card for a small area but never enlarges it: 320 by 200 gives 0.9 * 200 / 264,
    // about 0.68.
    card_->setScale(std::min(1.0, 0.9 * std::min(area.width(), area.height()) / webCardSide));
    look::addPanel(*card_, Bounds::around({}, {webCardSide, webCardSide}));
    addGlobe(*card_, {0, -68}, 36);
    look::addWriting(*card_, message, 19, {200, 52})->y = 0;
}

}  // namespace engine
