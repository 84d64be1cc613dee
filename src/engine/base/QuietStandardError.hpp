#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// While it lives, the standard error leads nowhere. Drivers fill the terminal with their attempts to find a device;
/// the user is better served by one line of ours about the outcome.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (usual_ >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStandardError() {
        if (usual_ < 0) return;
        ::dup2(usual_, STDERR_FILENO);
        ::close(usual_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int usual_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace engine
