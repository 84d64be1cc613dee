#pragma once

#include <set>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/core/display/TouchDelegation.hpp"
#include "qbkitlibrary/widgets/scrollpages/LineMosaic.hpp"

// The content position is the content's coordinate along the scroll axis: 0 at the start, and negative further on.
// The scroll position is its negation.
namespace qb {

struct ScrollFrame {
    double currentPosition = 0;  ///< The scroll position.
    double totalPosition = 0;    ///< By how much the content is longer than the window.
};

/// Each controller reads the fields that concern it.
struct ScrollControllerConfig {
    double scrollSize = 0;                ///< The window's extent along the scroll axis.
    std::optional<double> startPosition;  ///< A scroll position, for the controllers that scroll freely.
    std::function<void(const ScrollFrame&)> onEnterFrame;  ///< Called after each move of the content.
    int focusedIndex = 1;
    /// How many builders at each end never take the focus; the two must be equal.
    int leftFocusOffset = 0;
    int rightFocusOffset = 0;
    double borderOffset = 0;  ///< Moves both elastic bounds inwards.
    Point touchAreaOffset;
    SoundRef snapSound;
};

struct ScrollMoveParams {
    double pos = 0;              ///< The content position to reach.
    std::optional<Millis> time;  ///< By default `speed` for each point of the way, within the two bounds.
    Millis minTime = 200ms;
    Millis maxTime = 800ms;
    Millis speed = 0.5ms;
    std::function<void()> onComplete, onCancel;
    TweenParams transitionParams;  ///< Its easing, delay and the like.
};

struct PageTransitionParams {
    Millis transitionTime{};
    Millis delayStep{};  ///< From the start of one page's move to the next.
    Easing transition = Easing::outQuad;
    bool invertedOrder = false;
    std::set<const PageBuilder*> ignoreBuilders;
    std::function<void()> onStartPageTransition, onCompletePageTransition;
    std::function<void()> onComplete;  ///< One `delayStep` after the last page has arrived.
};

/// What the controllers of scroll pages share: the drag of one finger, animated moves, and moving pages about.
class ScrollController : public GameObject {
public:
    /// Lays its touch area beneath the widget's pages.
    ScrollController(Group& widget, LineMosaic& model, ScrollControllerConfig config);

    /// Moves each loaded page that is out of place to where it belongs, one after the other.
    void transitionAllPagesToTargetPosition(const PageTransitionParams& params);
    /// Takes builders out and lets the others close up; pages that come into the window fly in from that place.
    void removePages(const PageBuilders& pageBuilders, PageTransitionParams transitionParams,
                     std::optional<double> newPagesX = {}, std::optional<double> newPagesY = {});
    /// A listener for something on a page: a drag scrolls, and `listener` hears the rest.
    virtual TouchListener newTouchListenerForObjects(TouchListener listener);

protected:
    void onStart() override;
    void onStop() override;

    /// Lets the touch area hear its touches again, unless the controller has stopped.
    void listenToTouches();
    void stopListeningToTouches();
    const Ref<TouchArea>& touchArea() const { return touchArea_; }

    /// Runs on every frame while the controller is alive.
    virtual void update() = 0;
    virtual void onDragBegan() {}
    /// The finger has gone, having come that far; a cancelled drag has come nowhere.
    virtual void onDragEnded(double /*travel*/) {}
    /// An animated move has arrived or been cancelled.
    virtual void onMoveEnded(bool hasArrived) = 0;

    /// Glides to a content position, in place of the move under way.
    void moveToPosition(const ScrollMoveParams& params);
    /// Plays the snap's sound and glides, deaf to touches until that ends one way or the other.
    void snapTo(double position);

    double contentPosition() const { return along(axis(), model_.content().position()); }
    /// Moves the content, and brings its pages up to date.
    void placeContent(double position);
    void moveContent(double position);
    /// Unloads the pages that have left the window, then loads those that have come into it.
    void updatePages();
    void reportFrame() const;
    /// The builder's place, with the edge at which it begins for its centre.
    MosaicPosition leadingEdgeOf(int index) const;

    Axis axis() const { return model_.config().scrollableCoord; }
    LineMosaic& model() const { return model_; }
    const ScrollControllerConfig& config() const { return config_; }
    bool isDragging() const { return drag_.has_value(); }
    bool isAnimating() const { return isAnimating_; }
    bool isSnapping() const { return isSnapping_; }

    /// The content position for the next update to apply.
    std::optional<double> toPos_;

private:
    struct Drag {
        TouchId id;
        double startPos;
        double startTouchPos;
    };

    void onTouch(const TouchEvent& event);
    void forgetDrag();

    LineMosaic& model_;
    ScrollControllerConfig config_;
    Ref<TouchArea> touchArea_;
    std::optional<Drag> drag_;
    bool isAnimating_ = false;
    bool isSnapping_ = false;
    bool isStarted_ = false;
};

}  // namespace qb
