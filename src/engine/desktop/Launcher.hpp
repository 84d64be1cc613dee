#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/native/Mail.hpp"

namespace engine {

/// Hands addresses and mails to the desktop's own programs, always by argument list and never through a shell.
class Launcher {
public:
    /// With `enabled` false no program is ever started, as on a desktop without any handlers.
    explicit Launcher(bool enabled) : enabled_(enabled) {}

    /// Whether some program handles addresses like this one.
    bool canOpen(const std::string& url);

    /// Opens `url` with xdg-open; false when nothing handles it.
    bool open(const std::string& url);

    /// Starts a new mail with xdg-email; false when there is no mail program.
    bool compose(const Mail& mail);

private:
    using Command = std::vector<std::string>;

    bool hasHandler(const std::string& scheme);
    std::optional<pid_t> start(const Command& command, int output = -1);
    bool printsSomething(const Command& command);

    bool enabled_;
    std::map<std::string, bool> handlers_;
    std::vector<pid_t> children_;
};

}  // namespace engine
