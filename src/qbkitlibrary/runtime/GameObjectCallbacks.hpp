#pragma once

#include <functional>

#include "qbkitlibrary/runtime/GameObject.hpp"

namespace qb {

/// The lifecycle hooks of a ready-made game object; each may be left out.
struct GameObjectCallbacks {
    std::function<void()> onStart, onStop, onPause, onResume;
};

/// What the maker of a ready-made game object says about its lifecycle.
struct GameObjectConfig {
    GameObjectCallbacks callbacks;
    GameObjectNotifications notifications;
};

/// A game object whose hooks are handed in, not overridden.
class ConfiguredGameObject : public GameObject {
public:
    explicit ConfiguredGameObject(GameObjectConfig config)
        : GameObject(std::move(config.notifications)), callbacks_(std::move(config.callbacks)) {}

protected:
    void onStart() override { run(callbacks_.onStart); }
    void onStop() override { run(callbacks_.onStop); }
    void onPause() override { run(callbacks_.onPause); }
    void onResume() override { run(callbacks_.onResume); }

private:
    static void run(const std::function<void()>& hook) {
        if (hook) hook();
    }

    GameObjectCallbacks callbacks_;
};

}  // namespace qb
