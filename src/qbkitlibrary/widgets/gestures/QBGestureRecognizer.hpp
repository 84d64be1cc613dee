#pragma once

#include <map>
#include <optional>
#include <set>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"

namespace qb {

enum class Gesture {
    kGestureTap,
    kGestureSwipeLeft,
    kGestureSwipeRight,
    kGestureSwipeUp,
    kGestureSwipeDown,
    kGestureSwipeUpperLeft,
    kGestureSwipeUpperRight,
    kGestureSwipeBottomLeft,
    kGestureSwipeBottomRight,
};

/// The latest event of one finger, and the gesture that this finger alone has made.
struct GestureTouch : TouchEvent {
    std::optional<Gesture> gesture;
};

using GestureTouches = std::map<TouchId, GestureTouch>;

/// Distances are in content units, from where the finger came down.
struct GestureRecognizerParams {
    Weak<DisplayObject> group;        ///< A touch within its width and height of its origin starts a recognition.
    Weak<DisplayObject> parentGroup;  ///< What is listened to.
    Handler<Gesture, int, const GestureTouches&> callback;  ///< Hears the gesture and how many fingers made it.
    double minHorizontalDeltaForSwipe = 30;
    double verticalLimitForHorizontalSwipe = 20;
    double minVerticaDeltaForSwipe = 30;
    double horizontalLimitForVerticalSwipe = 20;
    double deltaLimitForTap = 10;
};

/// Reports a swipe as soon as all fingers agree on one, and a tap when the last finger lifts.
class QBGestureRecognizer : public Owner {
public:
    explicit QBGestureRecognizer(GestureRecognizerParams params);
    ~QBGestureRecognizer() override;
    QBGestureRecognizer(const QBGestureRecognizer&) = delete;
    QBGestureRecognizer& operator=(const QBGestureRecognizer&) = delete;

    /// Switches multi-touch on and listens.
    void start();
    /// Stops listening, lets go of the fingers and, unless told to keep it, switches multi-touch off.
    void stop(bool keepMultiTouchEnabled = false);

private:
    bool touchEventListener(const TouchEvent& event);
    bool startsRecognition(const TouchEvent& event) const;
    std::optional<Gesture> gestureOf(const TouchEvent& event) const;
    void analiseGestures();
    void resetRecognitionIfNeeded();
    void releaseTouches();

    GestureRecognizerParams params_;
    Listener listener_;
    GestureTouches touches_;  // Empty while nothing is being recognised.
    std::set<TouchId> touchIDs_;
};

}  // namespace qb
