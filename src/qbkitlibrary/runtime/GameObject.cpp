#include "qbkitlibrary/runtime/GameObject.hpp"

#include <set>

#include "qbkitlibrary/runtime/StateMachine.hpp"

namespace qb {

using enum GameObjectState;

/// The machine and its routines. It observes the lifecycle signals in its own name, so that its registrations never
/// mix with those that the object makes for itself.
class GameObject::Lifecycle : public Owner {
public:
    enum class Input { kInputStart, kInputStop, kInputPause, kInputResume };

    Lifecycle(GameObject& object, GameObjectNotifications signals) : object_(object), signals_(std::move(signals)) {
        if (!signals_.stop) signals_.stop = signals_.teardown;
        if (!signals_.notificationsObserver) signals_.notificationsObserver = notifications();
    }

    GameObjectState state() const { return machine_.state(); }
    void send(Input input) { machine_.transitionWithInput(input, this); }

private:
    using Machine = StateMachine<GameObjectState, Input, Lifecycle*>;
    using Step = void (*)(Lifecycle&);
    using enum Input;

    /// Runs the steps in order, unless one of them destroys the object.
    void run(std::initializer_list<Step> steps) {
        const Weak<Lifecycle> alive = this;
        for (const Step step : steps) {
            if (alive) step(*this);
        }
    }

    template <auto operation>
    static void call(Lifecycle& self) {
        (self.object_.*operation)();
    }

    template <Signal<> GameObjectNotifications::*signal, Input input>
    static void listen(Lifecycle& self) {
        const auto& centre = self.signals_.notificationsObserver;
        if (centre && self.signals_.*signal) {
            self.listeners_[input] =
                centre->registerListener(self.signals_.*signal, self, [&self] { self.send(input); });
        }
    }

    template <Input input>
    static void ignore(Lifecycle& self) {
        const auto& centre = self.signals_.notificationsObserver;
        const auto listener = self.listeners_.extract(input);
        if (centre && listener) centre->deregister(listener.mapped(), self);
    }

    template <Input input>
    static void passToChildren(Lifecycle& self) {
        self.fullChildIteration(input);
    }

    /// Sends the input to each child once, those that join during the pass included.
    void fullChildIteration(Input input) {
        const Weak<Lifecycle> alive = this;
        std::set<Lifetime, std::owner_less<>> visited;
        for (bool calledAny = true; alive && std::exchange(calledAny, false);) {
            for (const auto& child : object_.gameObject_children()) {
                if (!child || !visited.insert(child->lifetime()).second) continue;
                child->lifecycle_->send(input);
                calledAny = true;
            }
        }
    }

    void startRoutine() {
        run({listen<&GameObjectNotifications::pause, kInputPause>, listen<&GameObjectNotifications::stop, kInputStop>,
             call<&GameObject::onStart>, passToChildren<kInputStart>});
    }

    void pauseRoutine() {
        run({listen<&GameObjectNotifications::resume, kInputResume>, passToChildren<kInputPause>,
             call<&GameObject::onPause>, call<&GameObject::pauseAllTimers>, call<&GameObject::pauseAllTransitions>,
             ignore<kInputPause>});
    }

    void resumeRoutine() {
        run({listen<&GameObjectNotifications::pause, kInputPause>, call<&GameObject::resumeAllTimers>,
             call<&GameObject::resumeAllTransitions>, call<&GameObject::onResume>, passToChildren<kInputResume>,
             ignore<kInputResume>});
    }

    void stopRoutine() {
        run({passToChildren<kInputStop>, call<&GameObject::onStop>, call<&GameObject::stopAllTimers>,
             call<&GameObject::cancelAllTransitions>, ignore<kInputPause>, ignore<kInputStop>});
    }

    void resumeAndStopRoutine() {
        run({[](Lifecycle& self) { self.resumeRoutine(); }, [](Lifecycle& self) { self.stopRoutine(); }});
    }

    static std::shared_ptr<const Machine::Description> gameObjectStateMachine() {
        static const auto description = std::make_shared<const Machine::Description>(Machine::Description{
            .initialState = kStateDead,
            .states = {
                {kStateDead,
                 {.transitionTable = {{kInputStart, {kStateAlive, std::mem_fn(&Lifecycle::startRoutine)}}}}},
                {kStateAlive,
                 {.transitionTable = {{kInputPause, {kStatePaused, std::mem_fn(&Lifecycle::pauseRoutine)}},
                                      {kInputStop, {kStateDead, std::mem_fn(&Lifecycle::stopRoutine)}}}}},
                {kStatePaused,
                 {.transitionTable = {{kInputResume, {kStateAlive, std::mem_fn(&Lifecycle::resumeRoutine)}},
                                      {kInputStop, {kStateDead, std::mem_fn(&Lifecycle::resumeAndStopRoutine)}}}}},
            }});
        return description;
    }

    GameObject& object_;
    GameObjectNotifications signals_;
    std::map<Input, NotificationListener> listeners_;
    Machine machine_{gameObjectStateMachine()};
};

GameObject::GameObject(GameObjectNotifications notifications)
    : lifecycle_(std::make_unique<Lifecycle>(*this, std::move(notifications))) {}

GameObject::~GameObject() {
    if (parentGameObject_) parentGameObject_->gameObject_remove(*this);
    for (const auto& child : childGameObjects_) child->parentGameObject_ = nullptr;
}

void GameObject::gameObject_start() { lifecycle_->send(Lifecycle::Input::kInputStart); }
void GameObject::gameObject_stop() { lifecycle_->send(Lifecycle::Input::kInputStop); }
void GameObject::gameObject_pause() { lifecycle_->send(Lifecycle::Input::kInputPause); }
void GameObject::gameObject_resume() { lifecycle_->send(Lifecycle::Input::kInputResume); }

GameObjectState GameObject::gameObject_state() const { return lifecycle_->state(); }

void GameObject::gameObject_insert(GameObject& child, InsertOptions options) {
    if (child.gameObject_parent() != this) {
        if (child.parentGameObject_) child.gameObject_removeSelf();
        child.parentGameObject_ = this;
        childGameObjects_.emplace_back(child);
    }
    if (options.noAutoSync) return;

    const GameObjectState wanted = gameObject_state();
    const GameObjectState childState = child.gameObject_state();
    const Weak<GameObject> alive = child;
    if (wanted == kStateDead) return child.gameObject_stop();
    if (childState == kStateDead) child.gameObject_start();
    if (wanted == kStatePaused && alive) child.gameObject_pause();
    if (wanted == kStateAlive && childState == kStatePaused) child.gameObject_resume();
}

void GameObject::gameObject_remove(GameObject& child) {
    if (child.gameObject_parent() != this) return print("WARNING : QBGameObject : remove - no such child");
    child.parentGameObject_ = nullptr;
    std::erase_if(childGameObjects_, [&](const Weak<GameObject>& other) { return other.get() == &child; });
}

void GameObject::gameObject_removeSelf() {
    if (!parentGameObject_) return print("WARNING : QBGameObject : removeSelf - no parent");
    parentGameObject_->gameObject_remove(*this);
}

std::vector<Weak<GameObject>> GameObject::gameObject_children() const { return childGameObjects_; }

}  // namespace qb
