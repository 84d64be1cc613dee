#pragma once

#include "qbkitlibrary/core/modules/ClassModule.hpp"

namespace qb {

/// Makes the earlier versions of the library's modules known to the loader, each under its versioned name, and their
/// current versions under the plain one. Nothing is built until it is asked for:
///
///     defineOldModules();
///     const auto client = require<QBRequire>().load<old::QBFBv1>("qbkitlibrary.QBFB-v1");
void defineOldModules();

}  // namespace qb
