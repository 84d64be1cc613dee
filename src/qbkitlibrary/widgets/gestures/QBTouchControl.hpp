#pragma once

#include <optional>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/display/TouchDelegation.hpp"

namespace qb {

/// Raised on the runtime: the first finger down, each move of the followed finger, and the last finger up.
struct TouchControlEvent {
    TouchPhase phase = TouchPhase::began;
    std::optional<Point> position;
    std::optional<TouchEvent> touch;  ///< Absent from the event that `deactivate` raises.
};

/// Follows the latest of the fingers on a group, for games that are steered by dragging.
class QBTouchControl : public Owner {
public:
    explicit QBTouchControl(DisplayObject& group) : group_(group) {}
    ~QBTouchControl() override;
    QBTouchControl(const QBTouchControl&) = delete;
    QBTouchControl& operator=(const QBTouchControl&) = delete;

    void activate();
    /// Stops listening, lets go of the fingers and raises an `ended` event, even when no finger is down.
    void deactivate();

    /// Where the followed finger was last known to be.
    const std::optional<Point>& position() const { return position_; }
    /// Forgets that position.
    void initialize() { position_.reset(); }

    /// Sends all touches to the group, until `removeFocus`.
    void setFocus() { stage().setFocus(group_); }
    void removeFocus();

    /// A listener that the control registers nowhere: it hands each event to `onTouchOverride`, which answers for
    /// it, and hears nothing while that is empty. For a caller that steers with touches of its own choosing.
    TouchListener touchOverrideListenerClosure();
    std::function<bool(QBTouchControl&, const TouchEvent&)> onTouchOverride;

private:
    void onTouch(const TouchEvent& event);
    void lift(const TouchEvent& event);
    void announce(const TouchEvent& event);

    Weak<DisplayObject> group_;
    Listener listener_;
    std::vector<TouchEvent> touches_;  // How each finger came down; the followed one last.
    std::optional<Point> position_;
};

}  // namespace qb
