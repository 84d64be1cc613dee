#pragma once

#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"
#include "qbkitlibrary/ui/style/StateId.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

class ButtonFace;
class StateButton;

/// A touch on a push button, which is its `target`.
struct ButtonEvent : TouchEvent {
    bool withinBounds = false;
};

using ButtonHandler = Handler<const ButtonEvent&>;

struct PushButtonParams {
    std::string id = "widget_button";
    ButtonStyle style;
    std::string label;
    std::optional<Point> center;  ///< Without it the top-left corner lies at `left`, `top`.
    double left = 0;
    double top = 0;
    ButtonHandler onPress;
    ButtonHandler onRelease;  ///< The touch that pressed the button has ended on it.
    ButtonHandler onDrag;
    ButtonHandler onEvent;  ///< Hears every phase in place of the others; beside `onPress` or `onRelease`, none runs.
    ExtraContent extraContent;
    Weak<StateButton> stateButton;  ///< The state button of which it shows one state, if any.
    std::optional<StateId> state;   ///< The key of that state, if it has one.
};

/// What push buttons fall back on where their style is silent. There is none unless a program provides one.
struct ButtonTheme {
    ButtonStyle defaults;    ///< Its size, font, frames and, for nine slices, its sheet.
    bool isSeven = false;    ///< A lighter font, the theme's label colours, and a label that fades while pressed.
    bool alphaFade = false;  ///< A shape's label fades back in when the press is taken away.
};

/// A button with a released and a pressed look, centred on its position. It keeps every touch from what lies beneath.
///
/// A finger that leaves the button goes back to whatever held its touch before the press, such as a scroll list.
class PushButton : public Group, public Colorable {
public:
    explicit PushButton(PushButtonParams params);
    ~PushButton() override;
    PushButton(const PushButton&) = delete;
    PushButton& operator=(const PushButton&) = delete;

    const std::string& id() const { return params_.id; }
    /// The state button of which it shows one state; null for a button on its own.
    StateButton* stateButton() const { return params_.stateButton.get(); }
    /// The key of that state, if it has one.
    const std::optional<StateId>& state() const { return params_.state; }
    void setLabel(std::string text);
    const std::string& getLabel() const { return params_.label; }
    /// The label's text object; null in a button that has neither a face nor `textOnly`.
    const Ref<Label>& label() const { return label_; }
    /// A disabled button swallows touches and does nothing; its look stays as it is.
    void setEnabled(bool isEnabled) { params_.style.isEnabled = isEnabled; }
    bool isEnabled() const { return params_.style.isEnabled; }
    /// Whether the pressed look shows.
    bool isPressed() const { return isPressed_; }

    /// Tints the face or, where there is none, colours the text.
    void setFillColor(Color color) override;
    /// Colours the outline of a shape, and that of its over image, which has no width unless one is given to it.
    void setStrokeColor(Color color);

    /// Ends a held press without any callback.
    void loseFocus();
    /// Forgets `onPress`, `onDrag` and `onRelease`.
    void removeTouchListeners();

private:
    void addLabel();
    void addExtraContent();
    void setState(bool isPressed);
    /// Places the label by its alignment and offsets; only a new text moves it again, and then only along.
    void placeLabel();
    Point labelPlace() const;

    void manageButtonTouch(ButtonEvent event);
    void press(const ButtonEvent& event);
    void follow(const ButtonEvent& event);
    void release(const ButtonEvent& event);
    void showPress(bool isPressed);
    void fadeLabel(double toAlpha);

    PushButtonParams params_;
    std::unique_ptr<ButtonFace> face_;
    Ref<Label> label_;
    bool isPressed_ = false;
    std::optional<TouchId> heldTouch_;
    Weak<DisplayObject> earlierHolder_;
};

/// An `onDrag` that lets go of the touch once it has left the button, so that it reaches whatever is under the finger.
void releaseFocusOutside(const ButtonEvent& event);

}  // namespace qb
