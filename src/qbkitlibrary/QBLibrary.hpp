#pragma once

namespace qb::QBLibrary {

/// Starts the library's modules in their fixed order, once in a run. The configuration must have been provided.
void start();

}  // namespace qb::QBLibrary
