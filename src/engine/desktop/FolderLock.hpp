#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second copy of the application out of a folder, until it is destroyed or the process ends in any way.
/// Each copy saves what it holds in memory, so the one that ended last would wipe out the other's progress.
class FolderLock {
public:
    /// Throws an `Error` if another holds the lock. A file system that has no locks is used without one.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace engine
