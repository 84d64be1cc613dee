#pragma once

#include <variant>

#include "qbkitlibrary/widgets/base/AnimatedWidget.hpp"
#include "qbkitlibrary/widgets/base/PresetPoint.hpp"

namespace qb {

class QBLifeBar;

/// How a layer shows how full it is. The two mask kinds work on the one mask, whichever layer is meant.
enum class LifeBarAnimation {
    kLifeBarAnimationMove,
    kLifeBarAnimationMoveMask,
    kLifeBarAnimationScaleFill,
    kLifeBarAnimationScaleMask,
    kLifeBarAnimationRotate,
};

/// Brings a layer, counted from 1, to a fraction, at once unless `animated`, and then calls `onComplete`.
using LifeBarFunction =
    std::function<void(QBLifeBar&, int layer, double fraction, bool animated, Handler<> onComplete)>;

/// Optional: where the bars' default masks lie.
struct QBLifeBarConfig {
    std::string generalResourcesFolder = "assets/General/";
};

struct FillInset {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct LifeBarParams {
    ImageReference backgroundImage;
    ImageReference foregroundImage;
    std::vector<ImageReference> fillImages;  ///< One for each layer, the lowest first.
    std::optional<std::string> mask;         ///< By default the general one; an empty name for none.
    double initialValue = 0;
    double barValue = 0;  ///< What one layer holds.
    double x = 0;
    double y = 0;
    FillInset fillInset;
    Point fillOffset;
    PresetPoint<1, 1> fillScale;
    PresetPoint<1, 1> maskScale;
    double fillAnchorX = 0.5;
    double fillAnchorY = 0.5;
    std::optional<ReferencePoint> fillReferencePoint;  ///< Wins over the anchors.
    double speed = 1;                                  ///< Content units, scale units or degrees a millisecond.
    PresetPoint<1, 0> orientation;
    std::variant<LifeBarAnimation, LifeBarFunction> animation = LifeBarAnimation::kLifeBarAnimationMove;
    Easing transition = Easing::linear;
    double initialAngle = 0;
    double finalAngle = 0;
    double totalValue = 0;
};

/// A bar of layers that lie on one another. A rise fills them one after the other; a fall empties them from the top.
class QBLifeBar : public AnimatedWidget {
public:
    explicit QBLifeBar(LifeBarParams params) : QBLifeBar(std::move(params), "mask_life_bar.png") {}

    /// The last value that was given, even one that the layers cannot hold.
    double value() const { return value_; }
    /// Shows a value, in place of a change that is under way.
    virtual void setValue(double value, bool animated = false, Handler<> onComplete = {});
    void stop() override;

    const LifeBarParams& params() const { return params_; }
    const std::vector<Ref<DisplayObject>>& fillImages() const { return fillImages_; }
    Group& fillGroup() const { return *fillGroup_; }
    /// Where a layer, or the mask, stands at a fraction.
    Point placeAt(double fraction) const;

protected:
    QBLifeBar(LifeBarParams params, const std::string& defaultMask);

private:
    /// A change of value: from layer to layer in one direction, ending with the one that is partly full.
    struct Walk {
        int direction = 1;
        int lastLayer = 0;
        double lastFraction = 0;
        bool animated = false;
        Handler<> onComplete;
    };

    void addLayers();
    void walkFrom(int layer, const Walk& walk);
    void bringLayer(int layer, double fraction, bool animated, Handler<> onComplete);
    TransitionParams goalsFor(LifeBarAnimation kind, const DisplayObject& part, double fraction) const;
    Point scaleAt(double fraction, Point full) const;

    LifeBarParams params_;
    Ref<Group> fillGroup_;
    std::vector<Ref<DisplayObject>> fillImages_;
    Point initial_, final_;
    double value_ = 0;
    int walkCount_ = 0;
};

}  // namespace qb
