#pragma once

#include <optional>
#include <string>

#include "engine/files/Files.hpp"

/// Why the table stores could not write or read, in a phrase that follows "could not be saved, because": in words that
/// someone who is no programmer can act on where there are such words (the file or its folder is read-only, the disk is
/// full, another program holds the file), else as the disk or the database answered. The stores note each failure as it
/// comes, and whoever wrote or read takes the note of its own failure.
namespace qb {

class DatabaseError;

/// What the disk was asked to do with a file when it failed.
enum class FileTask {
    read,
    make,     ///< Write a file that is new to its folder.
    replace,  ///< Move a file over one that holds a table.
};

std::string because(const engine::FileError& error, FileTask task);
std::string because(const DatabaseError& error);

/// Stands for the failure of the latest operation until it is taken.
void noteStoreFailure(std::string because);
/// The note that stands, if any, which is then forgotten.
std::optional<std::string> takeStoreFailure();

}  // namespace qb
