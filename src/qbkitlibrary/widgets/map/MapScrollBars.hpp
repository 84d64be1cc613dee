#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/display/shapes/Rect.hpp"
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

struct MapBarImage {
    std::string file;
    double width = 0;
    double height = 0;
    double xOffset = 0;  ///< Of a bar's background.
    double yOffset = 0;
};

struct MapBarParams {
    double width = 10;  ///< The thickness of the sliders.
    Color customSliderRGB = Color::bytes(75, 75, 75);
    double xOffset = 0;  ///< Further gaps between the window and the bars that have no picture.
    double yOffset = 0;
    bool fade = false;                       ///< The bars fade away while nothing moves.
    std::optional<MapBarImage> customArrow;  ///< Rides on each slider; it is drawn for the side one.
    std::optional<MapBarImage> bottomBarBG;
    std::optional<MapBarImage> sideBarBG;
};

/// The bars below and beside a map's window, whose sliders show which part of the map it looks on.
class MapScrollBars : public Group, public TimerControls {
public:
    MapScrollBars(const Bounds& window, const MapBarParams& params);

    /// Sizes and places the sliders for a map that covers this area.
    void follow(const Bounds& map);
    /// Brings bars that fade back up, to fade again once nothing has moved for a while.
    void resetFade();

    /// Hides the sliders and the backgrounds, but not the arrows.
    void hideBars();
    /// Shows the sliders; the backgrounds stay as they are.
    void showBars() { showSliders(true); }
    bool barsVisible() const { return tracks_.front().slider->isVisible; }

    /// The horizontal one lies at the bottom, the vertical one at the side.
    Rect& slider(Axis axis) const { return *track(axis).slider; }
    /// What the slider runs along; it shows only when it is a picture.
    DisplayObject& bar(Axis axis) const { return *track(axis).bar; }
    /// The picture that rides on the slider, or null.
    DisplayObject* arrow(Axis axis) const { return track(axis).arrow.get(); }

private:
    struct Track {
        Axis axis;
        Ref<DisplayObject> bar;
        Ref<Rect> slider;
        Ref<DisplayObject> arrow;
    };

    const Track& track(Axis axis) const { return tracks_[axis == Axis::horizontal ? 0 : 1]; }

    Ref<DisplayObject> addBar(Axis axis, const MapBarParams& params);
    void showSliders(bool areShown);

    Bounds window_;
    bool fadeEnabled_;
    std::array<Track, 2> tracks_{{{.axis = Axis::horizontal}, {.axis = Axis::vertical}}};
    Tween fadeTransition_, unfadeTransition_;
};

}  // namespace qb
