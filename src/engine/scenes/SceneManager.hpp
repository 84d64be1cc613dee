#pragma once

#include <deque>
#include <map>

#include "engine/base/Time.hpp"
#include "engine/scenes/Scene.hpp"

namespace engine {

struct SceneOptions {
    Millis crossFade = 0ms;  ///< How long the change takes; touches are blocked meanwhile.
    bool isModal = false;    ///< An overlay keeps all touches from the scene beneath.
};

/// Shows one scene at a time, at the back of the stage, with at most one overlay above it.
///
/// A change that is asked for during a cross-fade first brings that one to its end. One that is asked for by a scene
/// while it is being told of a change waits until the telling is over.
class SceneManager : public Owner {
public:
    SceneManager();

    /// Destroys each scene as it is left, so that every visit builds it anew.
    bool purgeOnSceneChange = false;

    /// Hides the overlay and changes to a scene, building it unless it exists.
    void gotoScene(SceneRecipe recipe, SceneOptions options = {});
    /// Builds a scene ahead of time, unseen.
    void loadScene(SceneRecipe recipe);
    /// Builds an overlay and shows it in place of any other.
    void showOverlay(SceneRecipe recipe, SceneOptions options = {});
    /// Hides and destroys the overlay, if there is one that is not on its way out already.
    void hideOverlay(SceneOptions options = {});

    /// The name is empty and the scene null while there is none.
    const std::string& currentSceneName() const { return current_.name; }
    Scene* currentScene() const { return current_.scene.get(); }
    const std::string& overlayName() const { return overlay_.name; }
    Scene* overlay() const { return overlay_.scene.get(); }
    bool isChanging() const { return static_cast<bool>(fade_.atEnd); }

private:
    struct Shown {
        std::string name;
        Ref<Scene> scene;
    };
    struct Fade {
        std::unique_ptr<Owner> tweens;
        Ref<DisplayObject> touchBlocker;
        std::function<void()> atEnd;
    };

    void request(std::function<void()> change);
    void changeScene(const SceneRecipe& recipe, Millis time);
    void openOverlay(const SceneRecipe& recipe, SceneOptions options);
    void closeOverlay(Millis time);
    Ref<Scene> loaded(const SceneRecipe& recipe);
    Ref<Scene> create(const SceneRecipe& recipe);
    void leave(const Shown& shown, bool isPurged);
    void fade(const Ref<Scene>& scene, double toAlpha, Millis time, std::function<void()> atEnd);
    void finishFade();

    Ref<Group> layer_;
    std::map<std::string, Ref<Scene>> loaded_;
    Shown current_;
    Shown overlay_;
    Ref<DisplayObject> modalBlocker_;
    Fade fade_;
    bool isOverlayLeaving_ = false;
    std::deque<std::function<void()>> requests_;
};

/// The current runtime's scene manager.
SceneManager& scenes();

}  // namespace engine
