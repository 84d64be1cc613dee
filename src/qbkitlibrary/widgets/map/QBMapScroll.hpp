#pragma once

#include <utility>

#include "qbkitlibrary/ui/buttons/Handler.hpp"
#include "qbkitlibrary/widgets/map/MapOverlay.hpp"
#include "qbkitlibrary/widgets/map/MapScrollBars.hpp"

namespace qb {

struct MapMaskParams {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

/// Whatever these say, a map shrinks no further than `getMaxZoomOut` allows; `max` wins over both floors.
struct MapZoomParams {
    std::optional<double> max, min;
    bool limitByLargerSide = false;  ///< The map may shrink until all of it shows, not just until it fills the window.
};

struct MapScrollParams {
    Bounds borders;  ///< The window, in content coordinates.
    MapBarParams customBarParams{.width = 5, .customSliderRGB = Color::bytes(175, 175, 175), .fade = true};
    std::optional<MapMaskParams> maskParams;  ///< Clips the map, but not the bars.
    MapZoomParams zoomParams;
    bool useOverlay = false;  ///< For a map with buttons on it; see `MapOverlay`.
};

/// How a glide to a point has ended.
struct MapFocusResult {
    bool cancelled = false;  ///< Another glide has taken its place.
};

/// A window onto a larger group, which one finger drags or flicks and two fingers pinch.
class QBMapScroll : public Group {
public:
    using FocusHandler = Handler<const MapFocusResult&>;

    /// Builds the view in front in the map's parent, and moves the map into it. The map stays where it is on the
    /// screen, anchored at its centre from now on.
    static Ref<QBMapScroll> addMapScrolling(const Ref<Group>& map, const MapScrollParams& params);
    QBMapScroll(Ref<Group> map, const MapScrollParams& params);

    /// Moves the map as far as the window's edges allow; false when the map has been removed.
    bool moveGroup(Point offset);
    /// Glides until a point of the map lies in the window's centre, or as near as it can. Touches are off meanwhile.
    void focusOnPoint(Point point, FocusHandler callback = {});
    void focusOnItem(const DisplayObject& item, FocusHandler callback = {}) {
        focusOnPoint(item.position(), std::move(callback));
    }

    /// Multiplies the map's scale, within the limits, about the window's centre.
    void zoom(double scale);
    /// The least factor for `zoom` with which the map still fits the window.
    double getMaxZoomOut() const;
    /// Allows or forbids the pinch.
    void canZoom(bool enabled) { zoomEnabled_ = enabled; }
    bool zoomEnabled() const { return zoomEnabled_; }

    /// Whether fingers on the map move it; they do at first.
    bool mapControl() const { return mapControl_ && !focusMove_; }
    void enableMapControl() { mapControl_ = true; }
    void disableMapControl();
    /// Whether the sliders can be dragged; at first they cannot.
    bool barControl() const { return barControl_ && !focusMove_; }
    void enableBarControl() { barControl_ = true; }
    void disableBarControl() { barControl_ = false; }
    /// Lets go of the fingers on the map.
    void resetMapScrollTouches();

    void hideBars() { barGroup_->hideBars(); }
    void showBars() { barGroup_->showBars(); }
    MapScrollBars& barGroup() const { return *barGroup_; }
    MapHitArea& hitArea() const { return *hitArea_; }
    /// The overlay, or null without one.
    MapOverlay* overlay() const { return overlay_.get(); }
    /// Lets the map forget its overlay, which stays where it lies and goes on handing touches to the hit area.
    void clearOverlay() { overlay_ = nullptr; }

    const Bounds& scrollBorders() const { return borders_; }
    /// How far the map has been moved in all; keeping the centre in place during a zoom does not count.
    Point offset() const { return offset_; }
    /// The window's size as fractions of the map's size on the screen.
    Point proportion() const;

private:
    struct FocusMove {
        Point goal;
        Point step;
        int stepsLeft;
        FocusHandler callback;
    };

    void onRemoved() override;
    MapGestures gestures();
    void listen();
    void updatePositionToTouch();
    bool sliderControl(Axis axis, const TouchEvent& event);
    void stepFocusMove();
    void stopFocusMove(bool cancelled);
    void fixPosition();
    void shiftMap(Point shift);

    Ref<Group> map_;
    Bounds borders_;
    MapZoomParams zoomParams_;
    Ref<MapHitArea> hitArea_;
    Ref<MapScrollBars> barGroup_;
    Ref<MapOverlay> overlay_;
    Listener outOfBoundsTouch_;
    Point offset_;
    Point pendingMove_;
    std::optional<Point> sliderFinger_;
    std::optional<FocusMove> focusMove_;
    bool mapControl_ = true;
    bool barControl_ = false;
    bool zoomEnabled_ = true;
};

}  // namespace qb
