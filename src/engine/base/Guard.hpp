#pragma once

#include <exception>

namespace engine {

/// Raises an `UnhandledErrorEvent` for the error, and prints it unless a listener marks it as handled.
void reportUnhandled(const std::exception& error);

/// Runs one handler on behalf of the loop: if it throws, it alone is abandoned and the error is reported.
template <class Handler>
void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        reportUnhandled(error);
    }
}

}  // namespace engine
