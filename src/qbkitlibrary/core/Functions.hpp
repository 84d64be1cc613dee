#pragma once

#include <functional>
#include <utility>

namespace qb {

/// Takes anything and does nothing: the default for a callback that is called without a check.
inline constexpr auto kfEmpty = [](auto&&...) {};

/// Returns its argument unchanged.
inline constexpr std::identity kfIdentity;

/// A function that calls `function` with the bound arguments followed by its own.
inline constexpr auto bind = []<class Function, class... Bound>(Function&& function, Bound&&... bound) {
    return std::bind_front(std::forward<Function>(function), std::forward<Bound>(bound)...);
};

}  // namespace qb
