#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Owner.hpp"
#include "engine/base/TypeId.hpp"

namespace engine {

namespace detail {
struct ListenerEntry;
struct ListenerList;
}  // namespace detail

/// Names one registration. Dropping the handle leaves the listener in place.
class Listener {
public:
    Listener() = default;

    /// Stops the listener being called; harmless twice, and legal inside the listener itself.
    void remove() const;
    /// Whether the listener will still be called.
    explicit operator bool() const;
    bool operator==(const Listener& other) const { return entry_.lock() == other.entry_.lock(); }

private:
    friend class EventDispatcher;
    explicit Listener(std::weak_ptr<detail::ListenerEntry> entry) : entry_(std::move(entry)) {}

    std::weak_ptr<detail::ListenerEntry> entry_;
};

/// Calls listeners, oldest first, with events; any struct is an event. A listener that is added during a dispatch
/// waits for the next one, and one that is removed during a dispatch is not called any more.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() { removeAllEventListeners(); }

    /// Registers `handler(event)` for as long as `owner` exists. A handler that returns true has handled the event.
    template <class Event, class Handler>
    Listener addEventListener(const Owner& owner, Handler handler) {
        return add(typeId<Event>, owner, [handler = std::move(handler)](const void* event) mutable -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const Event&>>) {
                handler(*static_cast<const Event*>(event));
                return false;
            } else {
                return handler(*static_cast<const Event*>(event));
            }
        });
    }

    /// Removes every listener that `owner` has registered here for this kind of event.
    template <class Event>
    void removeEventListeners(const Owner& owner) {
        remove(typeId<Event>, owner);
    }
    void removeAllEventListeners();
    /// Frees the listeners whose owners are gone; a dispatch does so anyway for its own kind of event.
    void dropLapsedListeners();

    /// The listeners for this kind of event, oldest first.
    template <class Event>
    std::vector<Listener> eventListeners() const {
        return list(typeId<Event>);
    }

    /// Calls every listener now and says whether one handled the event. An error in a listener reaches the caller.
    template <class Event>
    bool dispatchEvent(const Event& event) {
        return !lists_.empty() && dispatch(typeId<Event>, &event, OnError::propagate);
    }

    /// Dispatches on behalf of the loop: an error is reported as unhandled, and the other listeners still run.
    template <class Event>
    bool raiseEvent(const Event& event) {
        return !lists_.empty() && dispatch(typeId<Event>, &event, OnError::report);
    }

private:
    enum class OnError { propagate, report };

    Listener add(TypeId type, const Owner& owner, std::function<bool(const void*)> handler);
    void remove(TypeId type, const Owner& owner);
    std::vector<Listener> list(TypeId type) const;
    bool dispatch(TypeId type, const void* event, OnError onError);
    std::shared_ptr<detail::ListenerList> find(TypeId type) const;

    std::vector<std::shared_ptr<detail::ListenerList>> lists_;
};

}  // namespace engine
