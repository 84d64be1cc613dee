#pragma once

#include <functional>
#include <utility>

#include "engine/base/Guard.hpp"
#include "engine/base/Owner.hpp"

namespace engine {

/// Where an answer that comes later goes, unless its owner is destroyed by then: `{*this, [this](auto& answer) {...}}`.
template <class Answer>
class Callback {
public:
    /// Nobody wants the answer.
    Callback() = default;
    Callback(const Owner& owner, std::function<void(const Answer&)> function)
        : owner_(owner.lifetime()), function_(std::move(function)) {}

    /// Whether somebody still waits for the answer.
    explicit operator bool() const { return function_ && !owner_.expired(); }

    /// Answers on behalf of the loop: an error in the function is reported as unhandled.
    void operator()(const Answer& answer) const {
        if (*this) guarded([&] { function_(answer); });
    }

    /// Answers and lets an error through, for a caller that has a protected call of its own.
    void unguarded(const Answer& answer) const {
        if (*this) function_(answer);
    }

private:
    Lifetime owner_;
    std::function<void(const Answer&)> function_;
};

}  // namespace engine
