/*
 * Changes scenes and overlays, one request at a time. The public calls queue a change, which runs
 * at once unless another is under way. A change first finishes any fade still running, then tells
 * the scenes through their hooks and starts its own fade; what remains to be done is stored with
 * the fade, and runs when the time is up, when the next change cuts it short, or at once if no
 * time was given. Scenes are kept by name for reuse, overlays are built anew.
 */
#include "engine/scenes/SceneManager.hpp"

#include <utility>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/time/Tween.hpp"

namespace engine {
namespace {

/// A scene that fails in one of its hooks must not leave the change half done.
void tellScene(const Ref<Scene>& scene, void (Scene::*hook)()) {
    // There may be no scene to tell, as before the first change.
    if (scene) guarded([&] { ((*scene).*hook)(); });
}

Ref<TouchArea> addTouchBlocker(Group& group) {
    // Wider than the screen, since a drag may leave the window.
    auto blocker = group.emplace<TouchArea>(Bounds::around(viewport().visible.center(), {1e5, 1e5}));
    blocker->swallowTouches();
    return blocker;
}

}  // namespace

SceneManager& scenes() { return require<SceneManager>(); }

SceneManager::SceneManager() : layer_(newGroup()) { layer_->toBack(); }

void SceneManager::gotoScene(SceneRecipe recipe, SceneOptions options) {
    request([this, recipe = std::move(recipe), options] { changeScene(recipe, options.crossFade); });
}

void SceneManager::loadScene(SceneRecipe recipe) {
    request([this, recipe = std::move(recipe)] { loaded(recipe); });
}

void SceneManager::showOverlay(SceneRecipe recipe, SceneOptions options) {
    request([this, recipe = std::move(recipe), options] { openOverlay(recipe, options); });
}

void SceneManager::hideOverlay(SceneOptions options) {
    request([this, options] {
        // Asked when the request runs, so an overlay still queued ahead of it is found. Hiding one
        // that is already leaving does not cut its fade short.
        if (!overlay_.scene || isOverlayLeaving_) return;
        finishFade();
        closeOverlay(options.crossFade);
    });
}

void SceneManager::request(std::function<void()> change) {
    requests_.push_back(std::move(change));
    // A request stays in the queue while it runs, so more than one means that the loop below is
    // already at work further up the stack and will come to this one.
    if (requests_.size() > 1) return;
    for (; !requests_.empty(); requests_.pop_front()) guarded(requests_.front());
}

void SceneManager::changeScene(const SceneRecipe& recipe, Millis time) {
    finishFade();
    closeOverlay(0ms);

    Shown previous = current_;
    tellScene(previous.scene, &Scene::onWillExit);
    // A scene that follows itself must leave first, or the end of the fade would hide the one just
    // shown. If it is purged, a new one is built; if not, the same one enters again. Emptying
    // previous makes the later leave do nothing.
    if (previous.name == recipe.name) leave(std::exchange(previous, {}), purgeOnSceneChange);

    current_ = {recipe.name, loaded(recipe)};
    current_.scene->toFront();
    current_.scene->isVisible = true;
    current_.scene->alpha = 0;
    tellScene(current_.scene, &Scene::onWillEnter);
    // The previous scene stays visible beneath until the new one has faded in.
    fade(current_.scene, 1, time, [this, previous] {
        leave(previous, purgeOnSceneChange);
        tellScene(current_.scene, &Scene::onEnter);
    });
}

void SceneManager::openOverlay(const SceneRecipe& recipe, SceneOptions options) {
    finishFade();
    closeOverlay(0ms);

    overlay_ = {recipe.name, create(recipe)};
    // Added before the overlay is brought to the front, so that it keeps touches from the scene
    // below but not from the overlay.
    if (options.isModal) modalBlocker_ = addTouchBlocker(*layer_);
    overlay_.scene->toFront();
    overlay_.scene->isVisible = true;
    overlay_.scene->alpha = 0;
    tellScene(overlay_.scene, &Scene::onWillEnter);
    fade(overlay_.scene, 1, options.crossFade, [this] {
        tellScene(overlay_.scene, &Scene::onEnter);
        tellScene(current_.scene, &Scene::onOverlayBegan);
    });
}

// The caller has finished any running fade, since the one started here takes its place.
void SceneManager::closeOverlay(Millis time) {
    if (!overlay_.scene) return;
    isOverlayLeaving_ = true;
    tellScene(overlay_.scene, &Scene::onWillExit);
    fade(overlay_.scene, 0, time, [this] {
        // Emptied before the hooks run. An overlay is purged whatever purgeOnSceneChange says.
        leave(std::exchange(overlay_, {}), true);
        removeAndReset(modalBlocker_);
        isOverlayLeaving_ = false;
        tellScene(current_.scene, &Scene::onOverlayEnded);
    });
}

Ref<Scene> SceneManager::loaded(const SceneRecipe& recipe) {
    // Checked first, because the arguments of emplace would build the scene even if the name were
    // taken.
    if (!loaded_.contains(recipe.name)) loaded_.emplace(recipe.name, create(recipe));
    return loaded_.at(recipe.name);
}

Ref<Scene> SceneManager::create(const SceneRecipe& recipe) {
    Ref<Scene> scene = layer_->add(recipe.build());
    // Hidden until it is shown, which for a scene loaded ahead may be much later.
    scene->isVisible = false;
    tellScene(scene, &Scene::onCreate);
    return scene;
}

void SceneManager::leave(const Shown& shown, bool isPurged) {
    if (!shown.scene) return;
    shown.scene->isVisible = false;
    tellScene(shown.scene, &Scene::onExit);
    // A scene that is not purged stays hidden in the layer and under its name in loaded_.
    if (!isPurged) return;
    tellScene(shown.scene, &Scene::onDestroy);
    shown.scene->removeSelf();
    // Compared by scene, not by name, since an overlay may bear the name of a scene that is kept.
    std::erase_if(loaded_, [&](const auto& entry) { return entry.second == shown.scene; });
}

// Only the upper scene fades: were both to, the black behind them would show through halfway.
void SceneManager::fade(const Ref<Scene>& scene, double toAlpha, Millis time, std::function<void()> atEnd) {
    fade_.atEnd = [scene, toAlpha, atEnd = std::move(atEnd)] {
        // Set outright, so that a fade cut short or without time ends as a full one does.
        scene->alpha = toAlpha;
        atEnd();
    };
    if (time <= 0ms) return finishFade();

    fade_.touchBlocker = addTouchBlocker(*layer_);
    fade_.tweens = std::make_unique<Owner>();
    // The end goes through the queue as well, so changes that its hooks ask for wait until it is
    // done.
    tweenTo(*fade_.tweens, scene,
            {.alpha = toAlpha, .time = time, .onComplete = [this] { request([this] { finishFade(); }); }});
}

void SceneManager::finishFade() {
    // Taken out before anything runs, so that a fade started or finished from within atEnd does
    // not meet this one again. With no fade running, nothing happens.
    Fade ended = std::exchange(fade_, {});
    removeAndReset(ended.touchBlocker);
    if (ended.atEnd) ended.atEnd();
}

}  // namespace engine
