#pragma once

namespace engine {

/// While one lives, on any thread, the standard error leads nowhere. Drivers fill the terminal with their attempts to
/// find a device; the user is better served by one line of ours about the outcome.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
};

}  // namespace engine
