#pragma once

#include <algorithm>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The object's listeners for that kind of event, oldest first.
template <class Event>
std::vector<Listener> getListenersForEvent(const EventDispatcher& object) {
    return object.eventListeners<Event>();
}

/// Whether anything listens to that kind of event on the object.
template <class Event>
bool hasListenerForEvent(const EventDispatcher& object) {
    return !getListenersForEvent<Event>(object).empty();
}

/// Whether this listener listens to that kind of event on the object.
template <class Event>
bool isListenerOnObject(const EventDispatcher& object, const Listener& listener) {
    return std::ranges::count(getListenersForEvent<Event>(object), listener) > 0;
}

}  // namespace qb
