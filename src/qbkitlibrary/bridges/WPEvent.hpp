#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The one way to and from the native side on Windows Phone: a named event of the runtime.
struct WPEvent {
    std::string name;
    Json fields = Json::object();
    /// Set by the listener that does the work.
    mutable Json answer;

    /// The field's value, or null.
    Json field(const char* key) const { return fields.contains(key) ? fields[key] : Json(); }
};

/// Dispatches the event now, without its null fields, and gives the answer; null when there is none.
Json dispatchWPEvent(std::string name, Json fields = Json::object());

/// Hears the events of that name while `owner` exists.
Listener listenToWPEvent(const Owner& owner, std::string name, std::function<void(const WPEvent&)> handler);

}  // namespace qb
