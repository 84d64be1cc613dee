#pragma once

#include "qbkitlibrary/ui/effects/QBSkeleton.hpp"
#include "qbkitlibrary/ui/framework/QBButton.hpp"

namespace qb {

struct ButtonSkeletonParams {
    SkeletonConfig skeleton;  ///< Completed from `defaultSkeletonConfig`.
    ButtonGraphics graphics;  ///< A look that is left out plays the animation of its name.
    ButtonActions action;
    bool dontLoopPressed = false;
    bool dontLoopReleased = false;
    GameObjectConfig gameObject;
    std::optional<double> width, height;  ///< Of the touch area; by default a quarter of the skeleton's.
};

/// An animated figure that takes its released look when the button starts.
class ButtonBaseSkeleton : public ButtonBase, public ConfiguredGameObject {
public:
    using Params = ButtonSkeletonParams;

    /// The animation state "general", in which "pressing" and "releasing" run on into "pressed" and "released".
    static SkeletonConfig defaultSkeletonConfig();

    explicit ButtonBaseSkeleton(const Params& params);

    QBSkeleton& skeleton() const { return *skeleton_; }

private:
    Ref<QBSkeleton> skeleton_;
};

using ButtonSkeleton = Touchable<ButtonBaseSkeleton>;

}  // namespace qb
