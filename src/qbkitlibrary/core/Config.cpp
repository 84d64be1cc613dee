/*
 * Looks up the shared settings modules by their type.
 */
#include "qbkitlibrary/core/Config.hpp"

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

ConfigQB& configQB() { return require<ConfigQB>(); }

QBStore& storeFlags() { return require<QBStore>(); }

}  // namespace qb
