#pragma once

#include "qbkitlibrary/old/widget/Label.hpp"
#include "qbkitlibrary/old/widget/Theme.hpp"
#include "qbkitlibrary/old/widget/Widget.hpp"

namespace qb::old::widget {

class Button;

struct ButtonEvent {
    enum class Phase { press, moved, release, releaseOutside };

    Phase phase = Phase::press;
    Button* target = nullptr;
    TouchEvent touch;
};

/// Says whether the touch counts as handled.
using ButtonCallback = std::function<bool(const ButtonEvent&)>;

struct ButtonOptions {
    std::string style;
    std::string id = "widget_button";
    double left = 0;
    double top = 0;
    std::string label;
    double labelWidth = 0;
    double labelHeight = 0;
    ButtonLook look;
    ButtonCallback onPress, onDrag, onRelease, onReleaseOutside, onEvent;
};

/// A push button with a released and a pressed look. Its position is its centre.
class Button : public Widget {
public:
    explicit Button(const ButtonOptions& options);

    /// Read at each touch. `onEvent`, when set, hears every phase in place of the others.
    ButtonCallback onPress, onDrag, onRelease, onReleaseOutside, onEvent;
    LabelColors labelColor;

    const std::string& getLabel() const { return label_->text(); }
    void setLabel(const std::string& text);
    Label& label() const { return *label_; }
    DisplayObject& defaultLook() const { return *default_; }
    DisplayObject& overLook() const { return *over_; }

    /// Whether the button is following a touch.
    bool isFocus() const { return touch_.has_value(); }
    /// Goes back to the released look and stops following its touch, without an event.
    void letGo();

private:
    bool onButtonTouch(const TouchEvent& touch);
    bool report(ButtonEvent::Phase phase, const ButtonCallback& callback, const TouchEvent& touch);
    void showPressed(bool pressed);

    Ref<DisplayObject> default_, over_;
    Ref<Label> label_;
    Point labelOffset_;
    std::optional<TouchId> touch_;
};

}  // namespace qb::old::widget
