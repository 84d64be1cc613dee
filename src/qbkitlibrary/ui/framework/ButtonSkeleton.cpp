/*
 * Builds a button whose looks are animations of a skeleton. The constructor completes the
 * skeleton's configuration, creates the figure, and fills each look that the caller left out with
 * a lambda that plays on it. `Touchable` hands `config` to the touch area right after this
 * constructor, so it must be complete by then.
 */
#include "qbkitlibrary/ui/framework/ButtonSkeleton.hpp"

namespace qb {

SkeletonConfig ButtonBaseSkeleton::defaultSkeletonConfig() {
    // Only the two transitions have a successor; the steady animations match neither test, so the
    // chain ends with them.
    const auto runOn = [](QBSkeleton& skeleton, const std::string& animation) {
        if (animation == "pressing") skeleton.addAnimationByName("pressed", true);
        if (animation == "releasing") skeleton.addAnimationByName("released", true);
    };
    return {.animationStates = {{"general", {{"pressing", "pressed", "releasing", "released"}, runOn}}}};
}

ButtonBaseSkeleton::ButtonBaseSkeleton(const Params& params) : ConfiguredGameObject(params.gameObject) {
    SkeletonConfig figure = params.skeleton;
    // `merge` keeps the keys that are present, so a caller's own "general" state wins.
    figure.animationStates.merge(defaultSkeletonConfig().animationStates);
    if (auto& onStart = figure.gameObject.callbacks.onStart; !onStart) {
        // The looks are filled in further down, so the lambda reads `config` when it runs, not
        // now.
        onStart = [this] { config.graphics.released(*this, {}); };
    }
    skeleton_ = emplace<QBSkeleton>(figure);
    gameObject_insert(*skeleton_);

    config = {.width = params.width.value_or(figure.data.width / 4),
              .height = params.height.value_or(figure.data.height / 4),
              .graphics = params.graphics,
              .action = params.action};
    const auto playUnlessGiven = [this](ButtonCallback& look, const char* animation, bool loops) {
        if (!look) look = [this, animation, loops] { skeleton_->setAnimationByName(animation, loops); };
    };
    playUnlessGiven(config.graphics.pressing, "pressing", false);
    playUnlessGiven(config.graphics.pressed, "pressed", !params.dontLoopPressed);
    playUnlessGiven(config.graphics.releasing, "releasing", false);
    playUnlessGiven(config.graphics.released, "released", !params.dontLoopReleased);
}

}  // namespace qb
