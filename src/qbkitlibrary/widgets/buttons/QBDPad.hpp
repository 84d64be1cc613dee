#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/widgets/buttons/DPadButton.hpp"

namespace qb {

inline constexpr std::string_view kDPadLeft = "kDPadLeft";
inline constexpr std::string_view kDPadUp = "kDPadUp";
inline constexpr std::string_view kDPadRight = "kDPadRight";
inline constexpr std::string_view kDPadDown = "kDPadDown";

class QBDPad;

/// Raised on the runtime.
struct DPadEvent {
    enum class Phase { pressed, moved, released };

    Phase phase = Phase::pressed;
    Group* target = nullptr;  ///< The pad or, for a repeated press, the button.
    std::string button;       ///< The button's id.
};

struct DPadParts {
    ImageReference center;
    std::optional<DPadButtonParams> left, up, right, down;  ///< A direction that is left out is dead.
};

struct DPadParams {
    double x = screenAtLoad<QBDPad>().centerX - 160;
    double y = screenAtLoad<QBDPad>().centerY + 75;
    double padding = 0;                   ///< How far beyond its pictures the pad takes touches.
    std::optional<Millis> holdDelayTime;  ///< How long a press lasts before it repeats; without it, it never does.
    std::optional<Millis> holdRefreshTime = 75ms;
    std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
    DPadParts buttons;
};

/// A pad of four directions, divided along its diagonals. Each finger holds at most one button, and cannot take one
/// that another finger holds.
class QBDPad : public Group, public TimerControls {
public:
    static constexpr const char* holdDelayTimerID = "holdDelayTimerID";
    static constexpr const char* holdRefreshTimerID = "holdRefreshTimerID";

    explicit QBDPad(const DPadParams& params);

    /// The button of a direction, such as `kDPadUp`, or null.
    DPadButton* button(std::string_view direction) const;
    /// The button under a point in content coordinates, or null.
    DPadButton* buttonAt(Point point) const;

    /// These three change what is held without raising an event.
    void pressButton(DPadButton& button, TouchId touchId);
    void releaseButton(TouchId touchId);
    void releaseAllButtons();

    /// The wait before a held press repeats.
    void startHoldDelay();
    void stopHoldDelay() { stopTimer(holdDelayTimerID); }
    void resetHoldDelay();
    /// The repeat itself.
    void startHoldRefresh();
    void stopHoldRefresh() { stopTimer(holdRefreshTimerID); }
    /// Repeats the latest press that is still held.
    void refresh();

    std::optional<Millis> holdDelayTime;
    std::optional<Millis> holdRefreshTime;

private:
    struct Hold {
        TouchId touchId;
        DPadButton* button;
    };

    void onRemoved() override { stopAllTimers(); }
    void onButtonTouch(const TouchEvent& event);
    void announce(DPadEvent::Phase phase, const DPadButton& button);
    DPadButton* heldBy(TouchId touchId) const;
    void restartRepeat();

    std::vector<std::pair<std::string_view, Ref<DPadButton>>> buttons_;
    std::vector<Hold> holds_;  // The latest last.
};

}  // namespace qb
