#pragma once

namespace qb {

/// Tells the user, once in a run, that changes could not be saved and why, as far as the disk can say. `isLocked` when
/// the stored data could not even be read.
void tellUnsaved(bool isLocked);

}  // namespace qb
