#pragma once

#include "qbkitlibrary/old/widget/Theme.hpp"
#include "qbkitlibrary/old/widget/Widget.hpp"

namespace qb::old::widget {

class Slider;

/// Sent for the press and for every move, whether or not the value has changed.
struct SliderEvent {
    Slider* target;
    int value;
};

struct SliderOptions {
    std::string style;
    std::string id = "widget_slider";
    double left = 0;
    double top = 0;
    SliderLook look;
    double value = 50;
    std::function<void(const SliderEvent&)> listener;
};

/// A bar whose handle picks a whole number from 0 to 100. Its position is the bar's top-left corner.
class Slider : public Widget {
public:
    explicit Slider(const SliderOptions& options);

    std::function<void(const SliderEvent&)> listener;

    int value() const { return value_; }
    /// Moves the handle to the value, rounded down and kept within range, without an event. Refuses what is no number.
    void setValue(double value);

    const DisplayObject& fill() const { return *fill_; }
    const DisplayObject& handle() const { return *handle_; }

private:
    void addShapeBar(const SliderLook& look, Size size);
    void addImageBar(const SliderLook& look, Size size);
    void addHandle(const SliderLook& look, Size size);
    void onTouch(const TouchEvent& touch);

    double leftWidth_, fillWidth_;
    double min_ = 0, max_ = 0;  // The ends of the handle's track.
    int value_ = 0;
    Ref<DisplayObject> fill_, handle_;
    std::optional<TouchId> touch_;
};

}  // namespace qb::old::widget
