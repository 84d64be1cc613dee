#pragma once

#include <map>
#include <variant>

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/widgets/base/AnimatedWidget.hpp"
#include "qbkitlibrary/widgets/base/PresetPoint.hpp"

namespace qb {

class QBLoadingBar;
struct LoadingBarFill;

inline constexpr const char* kLoadingBarAnimationMove = "kLoadingBarAnimationMove";
inline constexpr const char* kLoadingBarAnimationScale = "kLoadingBarAnimationScale";

/// Brings a fill to a fraction, at once unless `animated`, and then calls `onComplete`.
using LoadingBarFunction =
    std::function<void(QBLoadingBar&, const LoadingBarFill&, double fraction, bool animated, Handler<> onComplete)>;
/// A name among the `LoadingBarAnimations`, or a function of the caller's.
using LoadingBarAnimation = std::variant<std::string, LoadingBarFunction>;

/// The module that knows the kinds of animation by name. A program may add its own.
struct LoadingBarAnimations {
    LoadingBarAnimations();

    std::map<std::string, LoadingBarFunction> animations;
};

/// What is left out here is taken from the bar.
struct LoadingBarFillParams {
    ImageReference image;
    double speed = 0;  ///< Multiplied by the bar's. Without one, a sliding fill sits out every animated change.
    std::optional<LoadingBarAnimation> animation;
    std::optional<double> fillInsetLeft, fillInsetTop, fillInsetRight, fillInsetBottom;
    std::optional<double> maxXScale, minXScale, maxYScale, minYScale;
};

struct MaskProperties {
    double maskX = 0, maskY = 0, maskRotation = 0, maskScaleX = 1, maskScaleY = 1;
};

struct LoadingBarParams {
    double initialValue = 0;
    double minValue = 0;  ///< Shows as empty; it may be the larger of the two.
    double maxValue = 100;
    double x = screenAtLoad<QBLoadingBar>().centerX;
    double y = screenAtLoad<QBLoadingBar>().screenTop;
    double fillOffsetX = 0;  ///< Shifts the fills beneath the mask.
    double fillOffsetY = 0;
    double fillInsetLeft = 0, fillInsetTop = 0, fillInsetRight = 0, fillInsetBottom = 0;
    ImageReference backgroundImage;
    ImageReference foregroundImage;
    double maxXScale = 1, minXScale = 0.001, maxYScale = 1, minYScale = 0.001;
    std::vector<LoadingBarFillParams> fillImages;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    std::optional<ReferencePoint> fillReferencePoint;  ///< Wins over the anchors.
    std::string mask;
    MaskProperties maskProperties;
    double speed = 1;  ///< Content units a millisecond.
    PresetPoint<1, 0> orientation;
    LoadingBarAnimation animation = kLoadingBarAnimationMove;
    Easing transition = Easing::linear;
};

/// One picture of a bar, with its places and scales when empty and when full.
struct LoadingBarFill {
    Ref<DisplayObject> image;
    double speed = 0;
    LoadingBarAnimation animation;
    Point initialPlace, finalPlace;
    Point initialScale, finalScale;
};

/// A bar that shows a value within a range by sliding or scaling its fills.
class QBLoadingBar : public AnimatedWidget {
public:
    static constexpr const char* animationMove = kLoadingBarAnimationMove;
    static constexpr const char* animationScale = kLoadingBarAnimationScale;

    explicit QBLoadingBar(const LoadingBarParams& params);

    /// Shows a value as its distance from `minValue` in the range: one past the range as more than full, one on the
    /// other side of `minValue` as its mirror image inside the range, so that a range may also run downwards. An empty
    /// range shows empty at once and never calls back.
    void setValue(double value, bool animated = false, const Handler<>& onComplete = {});
    /// Brings every fill to a fraction, 1 being full, and calls back when the last has arrived. A change under way
    /// runs on beside it, to its own end.
    void setPercent(double percent, bool animated = false, const Handler<>& onComplete = {});
    /// Leaves every fill where it stands; the change under way never completes.
    void stop() override;

    double value() const { return value_; }
    double percent() const { return percent_; }
    const std::vector<LoadingBarFill>& fillImages() const { return fillImages_; }
    /// Null where the bar has none.
    const Ref<DisplayObject>& background() const { return background_; }
    const Ref<DisplayObject>& foreground() const { return foreground_; }

    double minValue;
    double maxValue;
    double speed;
    Easing transition;

private:
    void addFills(const LoadingBarParams& params);

    Ref<DisplayObject> background_, foreground_;
    std::vector<LoadingBarFill> fillImages_;
    double value_ = 0;
    double percent_ = 0;
    int changeCount_ = 0;
};

}  // namespace qb
