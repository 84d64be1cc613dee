#pragma once

#include <utility>

namespace qb {

/// What the loader gives for a module that is a class without shared state, of which each caller makes its own.
template <class Kind>
struct ClassModule {
    template <class... Args>
    static Kind create(Args&&... args) {
        return Kind(std::forward<Args>(args)...);
    }
};

}  // namespace qb
