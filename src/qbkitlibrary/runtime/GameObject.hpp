#pragma once

#include <memory>
#include <vector>

#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace qb {

enum class GameObjectState { kStateDead, kStateAlive, kStatePaused };

/// The signals that pause, resume and stop a game object; each may be left out.
struct GameObjectNotifications {
    Signal<> pause;
    Signal<> resume;
    Signal<> stop;
    Signal<> teardown;                           ///< Serves for `stop` when that is left out.
    Weak<QBNotification> notificationsObserver;  ///< The application's own centre when left out.
};

/// A lifecycle that an object's timers, tweens and game-object children follow:
///
///     class Step : public Group, public GameObject {
///         void onStart() override { startTimer(500ms, [this] { showHint(); }); }
///     };
///
/// It has nothing to do with the display: stop an object first, then remove it. Both are safe inside its own hooks and
/// callbacks. A lifecycle call that arrives during another is carried out after it; one that does not fit the state is
/// ignored. While a hook runs, the object still reports the state that it is leaving.
class GameObject : public TimerControls, public TransitionControls {
public:
    struct InsertOptions {
        bool noAutoSync = false;  ///< Leaves the child in the state that it has.
    };

    explicit GameObject(GameObjectNotifications notifications = {});
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Runs `onStart`, then starts the children.
    void gameObject_start();
    /// Stops the children, runs `onStop`, then cancels the timers and tweens. A paused object is resumed first.
    void gameObject_stop();
    /// Pauses the children, runs `onPause`, then pauses the timers and tweens.
    void gameObject_pause();
    /// Resumes the timers and tweens, runs `onResume`, then resumes the children.
    void gameObject_resume();

    GameObjectState gameObject_state() const;
    bool gameObject_isDead() const { return gameObject_state() == GameObjectState::kStateDead; }

    /// Makes the child follow this object's lifecycle, and brings it to this object's state. It is not kept alive.
    void gameObject_insert(GameObject& child) { gameObject_insert(child, {.noAutoSync = false}); }
    void gameObject_insert(GameObject& child, InsertOptions options);
    /// Lets a child go, in whatever state it is.
    void gameObject_remove(GameObject& child);
    /// Leaves the parent game object.
    void gameObject_removeSelf();

    GameObject* gameObject_parent() const { return parentGameObject_.get(); }
    /// The children that still exist, oldest first.
    std::vector<Weak<GameObject>> gameObject_children() const;

protected:
    virtual void onStart() {}
    virtual void onStop() {}
    virtual void onPause() {}
    virtual void onResume() {}

private:
    class Lifecycle;

    std::unique_ptr<Lifecycle> lifecycle_;
    Weak<GameObject> parentGameObject_;
    std::vector<Weak<GameObject>> childGameObjects_;
};

}  // namespace qb
