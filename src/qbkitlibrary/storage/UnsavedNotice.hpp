#pragma once

#include <optional>
#include <string>

namespace qb {

/// Tells the user, once in a run, that changes could not be saved and, where it is known, why: `because` follows
/// "could not be saved, because", as the table stores note it.
void tellUnsaved(const std::optional<std::string>& because);

}  // namespace qb
