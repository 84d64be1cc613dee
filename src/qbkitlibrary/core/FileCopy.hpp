#pragma once

#include <string_view>

#include "engine/files/Directory.hpp"

namespace qb {

enum class CopyResult { sourceMissing, destinationExists, copied, failed };

/// Whether there is a file of that name.
bool doesFileExist(std::string_view fileName, engine::Directory directory);

/// Copies a file byte for byte. A failure is printed, and leaves the destination as it was.
CopyResult copyFile(std::string_view sourceName, engine::Directory sourceDirectory, std::string_view destinationName,
                    engine::Directory destinationDirectory, bool overwrite = false);

}  // namespace qb
