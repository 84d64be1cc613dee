/*
 * Gives one touch area to a set of interchangeable bases. The constructor installs callbacks that
 * look up `current_` whenever they run, so `setState` can swap the base without wiring anything
 * again. `setState` takes the old base out, builds the new one and shows it pressed or released to
 * suit the touch. `qbbutton_` must be set before the first `setState`, which asks it for that
 * touch.
 */
#include "qbkitlibrary/ui/framework/ButtonMultiState.hpp"

namespace qb {

ButtonMultiState::ButtonMultiState(const ButtonMultiStateParams& params)
    : ConfiguredGameObject(params.gameObject), stateBuilders_(params.stateBuilders) {
    expect(params.width > 0 && params.height > 0,
           "ERROR : QBWidget.ButtonMultiState : new - no width and height given");
    onEvent = params.onEvent;
    config = {.width = params.width,
              .height = params.height,
              .graphics = {.pressing = forwarded(&ButtonGraphics::pressing, &ButtonGraphics::pressed),
                           .releasing = forwarded(&ButtonGraphics::releasing, &ButtonGraphics::released)}};
    for (const auto action : {&ButtonActions::onPress, &ButtonActions::onDrag, &ButtonActions::onCrossToInBounds,
                              &ButtonActions::onCrossToOutBounds, &ButtonActions::onReleaseInBounds,
                              &ButtonActions::onReleaseOutBounds, &ButtonActions::onCancel}) {
        config.action.*action = forwarded(action);
    }
    config.action.onEvent = [this](Group& button, const TouchEvent& event) {
        // A base without a listener of its own counts as having returned true.
        const auto& own = current_->config.action.onEvent;
        return !own || own(button, event);
    };
    qbbutton_ = QBButton::addFeaturesTo(*this, config);
    setState(params.initialState);
}

void ButtonMultiState::setState(const std::string& stateName) {
    const auto builder = stateBuilders_.find(stateName);
    // Checked before anything is taken down, so an unknown name leaves the present base in place.
    expect(builder != stateBuilders_.end(), R"(ERROR : QBWidget.ButtonMultiState : there is no state "{}")", stateName);
    const bool isHeld = qbbutton_->getTouchState().value_or(false);
    if (auto* leaving = dynamic_cast<GameObject*>(current_.get())) {
        gameObject_remove(*leaving);
        leaving->gameObject_stop();
    }
    contentGroup_->removeChildren();

    // Set before the builder runs, which therefore sees the new name but still the old base in
    // `current()`.
    currentState_ = stateName;
    const auto built = builder->second(*this);
    expect(built, R"(ERROR : QBWidget.ButtonMultiState : button state "{}" was not built)", stateName);
    expect(!QBButton::of(*built),
           R"(ERROR : QBWidget.ButtonMultiState : button state "{}" has a qbbutton field. )"
           "Did you call i.e. ButtonSkeleton.new() instead of ButtonBaseSkeleton.new() ?",
           stateName);
    current_ = contentGroup_->add(built);

    auto* child = dynamic_cast<GameObject*>(built.get());
    // Kept out of automatic syncing, the child is started by hand, given its look and only then
    // paused, so that a change of state during a pause leaves it paused.
    if (child) gameObject_insert(*child, {.noAutoSync = true});
    if (child && !gameObject_isDead()) child->gameObject_start();
    (isHeld ? built->config.graphics.pressed : built->config.graphics.released)(*built, {});
    if (child && gameObject_state() == GameObjectState::kStatePaused) child->gameObject_pause();
}

ButtonCallback ButtonMultiState::forwarded(ButtonCallback ButtonActions::*action) {
    // Actions get the button that was touched, whereas the looks below get the base itself.
    return [this, action](Group& button, const TouchEvent& event) { (current_->config.action.*action)(button, event); };
}

ButtonCallback ButtonMultiState::forwarded(ButtonCallback ButtonGraphics::*change,
                                           ButtonCallback ButtonGraphics::*steady) {
    // A base that sets only `pressed` has it used for `pressing` too, and likewise `released` for
    // `releasing`.
    return [this, change, steady](Group&, const TouchEvent& event) {
        const ButtonGraphics& looks = current_->config.graphics;
        (looks.*change ? looks.*change : looks.*steady)(*current_, event);
    };
}

}  // namespace qb
