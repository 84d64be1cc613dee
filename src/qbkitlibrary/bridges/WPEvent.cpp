/*
 * Carries named events to and from the native side over the runtime's dispatcher; the listener
 * leaves its answer in the event object itself.
 */
#include "qbkitlibrary/bridges/WPEvent.hpp"

namespace qb {

Json dispatchWPEvent(std::string name, Json fields) {
    WPEvent event{std::move(name)};
    for (const auto& [key, value] : fields.items()) {
        if (!value.is_null()) event.fields[key] = std::move(value);
    }
    runtime().dispatchEvent(event);
    return std::move(event.answer);
}

Listener listenToWPEvent(const Owner& owner, std::string name, std::function<void(const WPEvent&)> handler) {
    return runtime().addEventListener<WPEvent>(
        owner, [name = std::move(name), handler = std::move(handler)](const WPEvent& event) {
            // All these events share one type, so the name decides who is meant.
            if (event.name == name) handler(event);
        });
}

}  // namespace qb
