#pragma once

#include "qbkitlibrary/old/widget/ScrollBar.hpp"
#include "qbkitlibrary/old/widget/Widget.hpp"

namespace qb::old::widget {

class ScrollView;

struct ScrollEvent {
    enum class Type {
        press,
        moved,
        release,
        beganScroll,
        endedScroll,
        movingToTopLimit,
        movingToBottomLimit,
        movingToLeftLimit,
        movingToRightLimit,
    };

    Type type = Type::press;
    ScrollView* target = nullptr;
    std::optional<TouchEvent> touch;  ///< Comes with `press`, `moved` and `release`.
};

using ScrollListener = std::function<void(const ScrollEvent&)>;

struct ScrollViewOptions {
    std::optional<std::string> id;
    double left = 0;
    double top = 0;
    std::optional<double> width, height;              ///< By default, up to the edge of the content area.
    std::optional<double> scrollWidth, scrollHeight;  ///< The least extent of the content; by default, the view's.
    double friction = 0.935;                          ///< What is left of the speed after a frame of gliding.
    ScrollListener listener;
    Color bgColor;
    bool hideBackground = false;
    std::string maskFile;  ///< Without a mask the content is drawn beyond the view too.
    Directory baseDir = Directory::resources;
    bool hideScrollBar = false;
    Color scrollBarColor = Color::bytes(0, 0, 0, 128);
    double topPadding = 0;     ///< The upper limit of the content's y.
    double bottomPadding = 0;  ///< Kept below the last row of a table view.
};

/// A window on a content that is dragged along one axis at a time, glides on and bounces back from its limits.
class ScrollView : public Widget {
public:
    using Completion = std::function<void()>;

    explicit ScrollView(const ScrollViewOptions& options);

    ScrollListener listener;
    bool isLocked = false;  ///< Moves of the finger are ignored.

    /// Both put the object into the content.
    void insert(Ref<DisplayObject> object) { content_->insert(std::move(object)); }
    void insert(int position, Ref<DisplayObject> object) { content_->insert(position, std::move(object)); }

    Group& content() const { return *content_; }
    /// Lies above the content and does not scroll.
    Group& fixed() const { return *fixed_; }
    ScrollBar& scrollBar() { return scrollBar_; }
    Size viewSize() const { return size_; }
    Point getContentPosition() const { return content_->position(); }
    /// In points per millisecond, along the direction of the drag.
    double velocity() const { return velocity_; }

    /// Takes over a touch that its target, a child such as a button, has been following.
    void takeFocus(const TouchEvent& touch);

    /// Each of these moves the content there; a coordinate that is not given stays.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, Millis time = 500ms,
                          Completion onComplete = {});
    void scrollToTop(Millis time = 500ms, Completion onComplete = {});
    void scrollToBottom(Millis time = 500ms, Completion onComplete = {});
    void scrollToLeft(Millis time = 500ms, Completion onComplete = {});
    void scrollToRight(Millis time = 500ms, Completion onComplete = {});

protected:
    /// Hands an event to the listener.
    virtual void send(const ScrollEvent& event);
    /// Called in each frame of a vertical bounce.
    virtual void onBounceFrame() {}
    /// Called when a glide or a bounce has ended.
    virtual void onRest() {}
    /// Whether a content smaller than the view comes to rest at its lower limit when it is pulled past it.
    virtual bool isShortList() const { return false; }
    void stopRunning() override;

    /// Makes the view scroll vertically only, over rows of that height in all which are not part of the content.
    void setVirtualContentHeight(double height) { virtualContentHeight_ = height; }
    double contentLength() const { return virtualContentHeight_.value_or(content_->height()); }
    /// Lies between the content and the fixed group, for rows that are placed one by one.
    Group& virtualGroup() const { return *virtual_; }
    double topPadding() const { return topPadding_; }
    void setVelocity(double velocity) { velocity_ = velocity; }
    bool isFingerDown() const { return touch_.has_value(); }
    /// The time since the press or the last move.
    Millis restingTime() const { return now() - markTime_; }
    /// Stops following the finger, without an event; the content glides on.
    void endTouch(Millis time);
    /// Starts a tween of the content in place of the one that runs.
    void moveContent(TweenParams params);
    void cancelMove() { tween_.cancel(); }

private:
    enum class Direction { none, vertical, horizontal };

    /// The content's position along an axis stays at or below `upper` and, if it can, at or above `lower`.
    struct Limits {
        double upper = 0;
        double lower = 0;
    };

    bool onContentTouch(const TouchEvent& touch);
    void beginTouch(const TouchEvent& touch);
    void lockDirection(const TouchEvent& touch);
    void follow(const TouchEvent& touch);
    void onFrame(Millis time);
    void glide(Millis time);
    void checkLimits();
    void bounceTo(double limit, ScrollEvent::Type type);
    void comeToRest(bool hasBounced);
    void updateScrollBar();

    bool isHorizontal() const { return direction_ == Direction::horizontal; }
    double& axisPosition() { return isHorizontal() ? content_->x : content_->y; }
    const Limits& axisLimits() const { return isHorizontal() ? xLimits_ : yLimits_; }

    Size size_;
    double friction_, topPadding_, bottomPadding_;
    bool showsScrollBar_;
    Ref<Group> content_, virtual_, fixed_;
    ScrollBar scrollBar_;
    std::optional<double> virtualContentHeight_;

    std::optional<TouchId> touch_;
    Direction direction_ = Direction::none;
    Limits xLimits_, yLimits_;
    Point lastFinger_;
    Millis markTime_{}, lastTime_{};
    double velocity_ = 0;
    int stillFrames_ = 0;
    bool horizontalScrollDisabled_ = false;
    bool hasScrolled_ = false;
    Listener frameListener_;
    Tween tween_;
};

}  // namespace qb::old::widget
