/*
 * Keeps one list of listeners per event type and calls them in order of registration. Removal only
 * marks an entry as dead; the entry leaves its list at a sweep, which waits until no dispatch is
 * walking that list. Handlers may therefore add and remove listeners or dispatch again, and the
 * list outlives the dispatcher if a handler destroys that.
 */
#include "engine/events/EventDispatcher.hpp"

#include <algorithm>
#include <utility>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"

namespace engine {
namespace detail {

struct ListenerEntry {
    Lifetime owner;  // Reset on removal: the handler itself may be running, so it goes at the next sweep.
    std::function<bool(const void*)> handler;
    Census::Ticket ticket;

    bool isLive() const { return !owner.expired(); }
    void retire() {
        owner.reset();
        // Given back at once, without waiting for the sweep.
        ticket.reset();
    }
};

struct ListenerList {
    using Entries = std::vector<std::shared_ptr<ListenerEntry>>;

    TypeId type = nullptr;
    Entries entries;
    // A count, not a flag, because a handler may dispatch the same type of event again.
    int dispatches = 0;

    void sweep() {
        if (dispatches > 0) return;
        // What a handler captured may use this list as it is destroyed, so that happens once the list is in order.
        Entries dead;
        for (auto& entry : entries) {
            // Moving leaves a null behind, which the erase below takes out while the others keep
            // their order.
            if (!entry->isLive()) dead.push_back(std::move(entry));
        }
        if (!dead.empty()) std::erase(entries, nullptr);
    }
};

}  // namespace detail

namespace {

/// Keeps a list in memory and its positions fixed for the length of one dispatch.
class DispatchScope {
public:
    explicit DispatchScope(std::shared_ptr<detail::ListenerList> list) : list_(std::move(list)) { ++list_->dispatches; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    // Runs also when a handler throws, so the count cannot stay up and block later sweeps.
    ~DispatchScope() {
        --list_->dispatches;
        list_->sweep();
    }

private:
    std::shared_ptr<detail::ListenerList> list_;
};

}  // namespace

void Listener::remove() const {
    if (const auto entry = entry_.lock()) entry->retire();
}

Listener::operator bool() const {
    const auto entry = entry_.lock();
    return entry && entry->isLive();
}

Listener EventDispatcher::add(TypeId type, const Owner& owner, std::function<bool(const void*)> handler) {
    auto listeners = find(type);
    if (!listeners) listeners = lists_.emplace_back(std::make_shared<detail::ListenerList>(detail::ListenerList{type}));
    // Sweeping only when the vector would have to grow keeps dead entries from piling up without a
    // scan at each add.
    if (listeners->entries.size() == listeners->entries.capacity()) listeners->sweep();

    auto ticket = hasRuntime() ? runtime().listenerCensus().enrol() : nullptr;
    return Listener(listeners->entries.emplace_back(std::make_shared<detail::ListenerEntry>(
        detail::ListenerEntry{owner.lifetime(), std::move(handler), std::move(ticket)})));
}

void EventDispatcher::remove(TypeId type, const Owner& owner) {
    const auto listeners = find(type);
    if (!listeners) return;
    const auto token = owner.lifetime().lock();
    for (const auto& entry : listeners->entries) {
        if (entry->owner.lock() == token) entry->retire();
    }
}

void EventDispatcher::removeAllEventListeners() {
    // The member is emptied first, so code that runs as handlers are destroyed finds no old lists.
    // A dispatch under way skips the retired entries.
    for (const auto& listeners : std::exchange(lists_, {})) {
        for (const auto& entry : listeners->entries) entry->retire();
    }
}

void EventDispatcher::dropLapsedListeners() {
    // Walks a copy, since destroying a handler's captures may change the member.
    for (const auto& listeners : std::vector(lists_)) listeners->sweep();
}

std::vector<Listener> EventDispatcher::list(TypeId type) const {
    std::vector<Listener> result;
    if (const auto listeners = find(type)) {
        for (const auto& entry : listeners->entries) {
            if (entry->isLive()) result.push_back(Listener(entry));
        }
    }
    return result;
}

bool EventDispatcher::dispatch(TypeId type, const void* event, OnError onError) {
    const auto listeners = find(type);
    if (!listeners) return false;

    const DispatchScope scope(listeners);
    // A true result does not end the loop; later listeners are still called.
    bool handled = false;
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add listeners, which would move the list; they wait
    for (std::size_t i = 0, count = listeners->entries.size(); i < count; ++i) {
        // The entry has its own place on the heap, so this reference holds even if the handler's
        // adding makes the vector move.
        const detail::ListenerEntry& entry = *listeners->entries[i];
        if (!entry.isLive()) continue;
        if (onError == OnError::report) {
            guarded([&] { handled |= entry.handler(event); });
        } else {
            handled |= entry.handler(event);
        }
    }
    return handled;
}

std::shared_ptr<detail::ListenerList> EventDispatcher::find(TypeId type) const {
    const auto found = std::ranges::find(lists_, type, &detail::ListenerList::type);
    return found == lists_.end() ? nullptr : *found;
}

}  // namespace engine
