#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// A broken programming contract. The loop catches it per handler and raises an `UnhandledErrorEvent`.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws an `Error` with the formatted message unless the condition holds.
template <class Condition, class... Args>
void expect(const Condition& condition, fmt::format_string<Args...> message, Args&&... args) {
    if (!condition) throw Error(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace engine
