#pragma once

#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/widgets/base/AnimatedWidget.hpp"
#include "qbkitlibrary/widgets/base/PresetPoint.hpp"

namespace qb {

struct TimedButtonParams {
    ButtonParams enabledButtonParams;
    ButtonParams disabledButtonParams;
    ImageReference fillImage;
    std::string fillMask;
    double fillInitialOffsetX = 0;  ///< The fill starts one of its sizes short of this, against the orientation.
    double fillInitialOffsetY = -50;
    double fillFinalOffsetX = 0;
    double fillFinalOffsetY = -50;
    double fillOffsetX = 0;  ///< Where the mask lies on the button.
    double fillOffsetY = 0;
    Millis delayTime = 1000ms;
    PresetPoint<0, -1> orientation;  ///< The direction in which the fill travels.
};

/// A button that can be put out of service for a while, during which a fill slides over it. Pausing stretches the
/// delay; after `stop` it lasts until `restore`.
class QBTimedButton : public AnimatedWidget {
public:
    explicit QBTimedButton(const TimedButtonParams& params);

    /// Disables an enabled button and starts its delay. A tap does not do so by itself: call this from a handler.
    void delay();
    /// Enables a disabled button at once.
    void restore();
    bool isEnabled() const { return button_->currentStateIndex() == kStateEnabled; }

    /// Slides the fill from its start to its end, then calls back.
    virtual void makeDelayAnimation(const Handler<>& onComplete);

    StateButton& button() const { return *button_; }
    Group& fillGroup() const { return *fillGroup_; }
    DisplayObject& fillImage() const { return *fillImage_; }

    Millis delayTime;

private:
    static constexpr int kStateEnabled = 1;
    static constexpr int kStateDisabled = 2;

    void showState(int state);

    Ref<StateButton> button_;
    Ref<Group> fillGroup_;
    Ref<DisplayObject> fillImage_;
    Point initial_, final_;
    int delayCount_ = 0;
};

}  // namespace qb
