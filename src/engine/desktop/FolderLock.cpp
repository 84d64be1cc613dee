/*
 * Holds an exclusive `flock` on the folder itself for as long as its descriptor stays open.
 */
#include "engine/desktop/FolderLock.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Error.hpp"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const bool isTaken = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    if (isTaken) ::close(descriptor_);
    expect(!isTaken, "the game is already running, and one copy at a time keeps its progress in {}", folder.string());
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
