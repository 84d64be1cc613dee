#pragma once

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"

namespace qb {

/// A look or an action of a framework button. It may take the button and the touch, or nothing.
using ButtonCallback = Handler<Group&, const TouchEvent&>;

/// What shows a button's four looks. Without `pressing` and `releasing`, `pressed` and `released` serve at once.
struct ButtonGraphics {
    ButtonCallback pressing, pressed, releasing, released;
};

struct ButtonActions {
    ButtonCallback onPress, onDrag, onCrossToInBounds, onCrossToOutBounds;
    ButtonCallback onReleaseInBounds, onReleaseOutBounds, onCancel;
    /// Runs last in every phase and says whether the touch is handled; without it, it is.
    std::function<bool(Group&, const TouchEvent&)> onEvent;
};

struct ButtonConfig {
    double width = 0;  ///< Of the touch area.
    double height = 0;
    ButtonGraphics graphics;
    ButtonActions action;
};

/// The invisible touch area that makes a button of the group that it lies in. It follows one finger, also one that
/// slides onto it, and locks the back key meanwhile.
class QBButton : public Rect {
public:
    /// Lays a touch area on top of the group, centred on its origin; one that has one already keeps that.
    static Ref<QBButton> addFeaturesTo(Group& group, const ButtonConfig& config);
    /// The touch area of a group, or null.
    static Ref<QBButton> of(const Group& group);
    /// Makes the touch areas that are set up from now on visible.
    static void setDebug(bool isOn);

    explicit QBButton(ButtonConfig config);

    ButtonConfig config;

    /// Starts afresh, at the configured size and on top of the group. A touch in progress is forgotten.
    void setupInteraction();
    /// While it is off, touches pass through to what lies beneath.
    void setActive(bool isActive);
    /// Whether a point of the screen lies on the touch area.
    bool isInBounds(Point point) const { return localBounds().contains(contentToLocal(point)); }
    /// Whether the finger is inside; nothing while there is none.
    std::optional<bool> getTouchState() const { return touchIsInBounds_; }
    /// Ends the touch in progress as a cancellation.
    void cancelTouch(const TouchEvent& event = {}) { end(event.withPhase(TouchPhase::cancelled)); }
    void setTouchAreaPosition(Point position) { setPosition(position); }

private:
    void onRemoved() override { letGo(); }

    bool onTouch(const TouchEvent& event);
    bool begin(const TouchEvent& event);
    bool follow(const TouchEvent& event);
    bool end(const TouchEvent& event);
    /// Forgets the touch in progress and where it was.
    void letGo();
    /// Gives back the focus and the back key that the touch in progress holds.
    void releaseTouch();
    void showLook(bool isPressed, const TouchEvent& event);
    bool tellEvent(const TouchEvent& event);

    Weak<Group> button_;
    std::optional<TouchId> touchID_;
    std::optional<bool> touchIsInBounds_;
    bool isDebugShown_ = false;
};

/// The looks of a button without its touch area, with the configuration that drives them.
class ButtonBase : public Group {
public:
    ButtonConfig config;
    /// What the button's maker wants to hear in every phase.
    ButtonCallback onEvent;
};

/// A base together with its touch area: a button that works.
template <std::derived_from<ButtonBase> Base>
class Touchable : public Base {
public:
    explicit Touchable(const typename Base::Params& params) : Base(params) {}

    const Ref<QBButton> qbbutton = QBButton::addFeaturesTo(*this, this->config);
};

}  // namespace qb
