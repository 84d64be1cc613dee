#include "engine/base/QuietStandardError.hpp"

#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// The standard error is the process's, so the quiet is too: the first to ask for it sends the stream away and the last
// to end brings it back, whichever threads they are on.
std::mutex quietening;
int quietOnes = 0;
int usualStandardError = -1;

}  // namespace

QuietStandardError::QuietStandardError() {
    const std::scoped_lock lock(quietening);
    if (quietOnes++ > 0) return;
    usualStandardError = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (usualStandardError >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    const std::scoped_lock lock(quietening);
    if (--quietOnes > 0 || usualStandardError < 0) return;
    ::dup2(usualStandardError, STDERR_FILENO);
    ::close(usualStandardError);
    usualStandardError = -1;
}

}  // namespace engine
