#pragma once

#include <functional>
#include <string>

#include "engine/display/Group.hpp"

namespace engine {

/// A full screen or an overlay: a group that the `SceneManager` builds, shows and tells what happens to it.
class Scene : public Group {
public:
    /// The scene is on the display, unseen as yet: the time to build its view.
    virtual void onCreate() {}
    /// The scene is about to be shown or faded in.
    virtual void onWillEnter() {}
    /// The scene is fully shown.
    virtual void onEnter() {}
    /// The scene is about to be hidden or faded out.
    virtual void onWillExit() {}
    /// The scene can no longer be seen.
    virtual void onExit() {}
    /// The scene is about to be removed.
    virtual void onDestroy() {}
    /// An overlay has entered above this scene.
    virtual void onOverlayBegan() {}
    /// The overlay above this scene has gone.
    virtual void onOverlayEnded() {}
};

/// A scene's name, and how to build it when the time comes.
struct SceneRecipe {
    std::string name;
    std::function<Ref<Scene>()> build;
};

/// The recipe of a scene class that names itself in `sceneName`; the arguments go to its constructor.
template <std::derived_from<Scene> T, class... Args>
SceneRecipe scene(Args... args) {
    return {std::string(T::sceneName), [args...] { return std::make_shared<T>(args...); }};
}

}  // namespace engine
