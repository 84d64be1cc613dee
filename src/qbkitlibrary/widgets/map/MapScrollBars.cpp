/*
 * Builds the bars around a map's window and keeps their sliders in step with the map. The
 * constructor makes a background for each axis, then the sliders, then any arrows. After that,
 * follow() derives each slider's length and place from its background, so a background must exist
 * even where none is shown. resetFade() brings the group back to full alpha and sets the timer
 * that fades it out again.
 */
#include "qbkitlibrary/widgets/map/MapScrollBars.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"

namespace qb {
namespace {

constexpr Millis barFadeInTime = 150ms;
constexpr Millis barRestTime = 500ms;
constexpr Millis barFadeOutTime = 500ms;

Ref<DisplayObject> newMapBarImage(const MapBarImage& image) {
    return QBStyle::newImage({.name = image.file, .width = image.width, .height = image.height});
}

}  // namespace

MapScrollBars::MapScrollBars(const Bounds& window, const MapBarParams& params)
    : window_(window), fadeEnabled_(params.fade) {
    for (Track& track : tracks_) track.bar = addBar(track.axis, params);
    for (Track& track : tracks_) {
        // Starts as a square as wide as the bar is thick; follow() stretches it along its own axis
        // only.
        track.slider = emplace<Rect>(Point{}, Size{params.width, params.width}, params.width / 2);
        track.slider->setFillColor(params.customSliderRGB);
    }
    if (!params.customArrow) return;
    for (Track& track : tracks_) {
        track.arrow = add(newMapBarImage(*params.customArrow));
        if (track.axis == Axis::horizontal) track.arrow->rotation = 90;
    }
}

void MapScrollBars::follow(const Bounds& map) {
    for (const auto& [axis, bar, slider, arrow] : tracks_) {
        const double mapLength = along(axis, map.size());
        if (mapLength <= 0) continue;
        // Turns map lengths into bar lengths. With a window and a bar 300 long and a map of 1200
        // this is 0.25: the slider is 75 long, and a map whose centre lies 100 left of the
        // window's puts it 25 right of the bar's centre.
        const double toBar = along(axis, Size{bar->width(), bar->height()}) / mapLength;
        const double length = along(axis, window_.size()) * toBar;
        axis == Axis::horizontal ? slider->setWidth(length) : slider->setHeight(length);
        slider->setPosition(bar->position() + stepAlong(axis, along(axis, window_.center() - map.center()) * toBar));
        if (arrow) arrow->setPosition(slider->position());
    }
}

void MapScrollBars::resetFade() {
    if (!fadeEnabled_) return;
    fadeTransition_.cancel();
    if (!unfadeTransition_ && alpha < 1) unfadeTransition_ = tweenTo(*this, this, {.alpha = 1, .time = barFadeInTime});
    startTimer("fade", barRestTime,
               [this] { fadeTransition_ = tweenTo(*this, this, {.alpha = 0, .time = barFadeOutTime}); });
}

void MapScrollBars::hideBars() {
    for (const Track& track : tracks_) track.bar->isVisible = false;
    showSliders(false);
}

Ref<DisplayObject> MapScrollBars::addBar(Axis axis, const MapBarParams& params) {
    const bool isBottom = axis == Axis::horizontal;
    if (const auto& image = isBottom ? params.bottomBarBG : params.sideBarBG) {
        // The centre lies a whole picture's thickness beyond the window, which leaves a gap of
        // half of it: below a window that ends at 400, a picture 20 high spans 410 to 430 before
        // its offsets.
        const Point center = isBottom ? Point{window_.xMin + image->width / 2, window_.yMax + image->height}
                                      : Point{window_.xMax + image->width, window_.yMin + image->height / 2};
        auto bar = add(newMapBarImage(*image));
        bar->setPosition(center + Point{image->xOffset, image->yOffset});
        return bar;
    }
    const double thickness = params.width;
    // The bottom bar takes only the y of this corner and the side bar only the x, so each offset
    // moves one bar.
    const Point corner{window_.xMax + thickness / 2 + params.xOffset, window_.yMax + thickness / 2 + params.yOffset};
    const auto bar = emplace<Rect>(isBottom ? Bounds{window_.xMin, corner.y, window_.xMax, corner.y + thickness}
                                            : Bounds{corner.x, window_.yMin, corner.x + thickness, window_.yMax},
                                   thickness / 2);
    bar->isVisible = false;
    return bar;
}

void MapScrollBars::showSliders(bool areShown) {
    // The arrows are the caller's to show or hide.
    for (const Track& track : tracks_) track.slider->isVisible = areShown;
}

}  // namespace qb
