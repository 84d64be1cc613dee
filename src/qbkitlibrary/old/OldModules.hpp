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

/// Makes the earlier versions of the library's modules known to the loader, each under its versioned name, and their
/// current versions under the plain one. Nothing is built until it is asked for:
///
///     defineOldModules();
///     const auto client = require<QBRequire>().load<old::QBFBv1>("qbkitlibrary.QBFB-v1");
void defineOldModules();

}  // namespace qb
