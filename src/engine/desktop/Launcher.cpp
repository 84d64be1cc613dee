#include "engine/desktop/Launcher.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/Files.hpp"

namespace engine {
namespace {

constexpr int handlerQueryTimeoutMs = 1000;

/// Empty unless `url` begins with a scheme, which also means that no program takes it for an option or a path.
std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return {};
    std::string scheme;
    for (const unsigned char c : url.substr(0, colon)) {
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

}  // namespace

bool Launcher::canOpen(const std::string& url) {
    const auto scheme = schemeOf(url);
    // Addresses come from outside, and opening a local file may run it.
    return enabled_ && !scheme.empty() && scheme != "file" && hasHandler(scheme);
}

bool Launcher::open(const std::string& url) { return canOpen(url) && start({"xdg-open", url}); }

bool Launcher::compose(const Mail& mail) {
    if (!canOpen("mailto:")) return false;
    Command command{"xdg-email", "--utf8"};
    const auto option = [&](const char* name, const std::string& value) {
        if (!value.empty()) command.insert(command.end(), {name, value});
    };
    option("--subject", mail.subject);
    option("--body", mail.plainBody());
    for (const auto& attachment : mail.attachments) {
        if (!files().exists(attachment.filename, attachment.baseDir)) return false;
        option("--attach", std::filesystem::absolute(*files().pathFor(attachment.filename, attachment.baseDir)));
    }
    for (const auto& address : mail.to) {
        if (!address.empty() && address.front() != '-') command.push_back(address);
    }
    // xdg-email refuses to run with nothing to say.
    if (command.size() == 2) command.push_back("mailto:");
    return start(command).has_value();
}

bool Launcher::hasHandler(const std::string& scheme) {
    // xdg-open tells of a missing handler only by its exit status, and may not exit while the handler runs.
    const auto [entry, isNew] = handlers_.try_emplace(scheme);
    if (isNew) {
        const char* browser = std::getenv("BROWSER");
        entry->second = ((scheme == "http" || scheme == "https") && browser && *browser) ||
                        printsSomething({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme});
    }
    return entry->second;
}

std::optional<pid_t> Launcher::start(const Command& command, int output) {
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The spawn takes its arguments as writable texts.
    Command texts = command;
    std::vector<char*> arguments;
    for (auto& argument : texts) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    if (output >= 0) posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    // In a session of its own, the browser survives an interrupt that is meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) return std::nullopt;
    return children_.emplace_back(child);
}

bool Launcher::printsSomething(const Command& command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    const auto child = start(command, ends[1]);
    close(ends[1]);
    pollfd readable{.fd = ends[0], .events = POLLIN, .revents = 0};
    char first = 0;
    const bool printed = child && poll(&readable, 1, handlerQueryTimeoutMs) > 0 && read(ends[0], &first, 1) == 1 &&
                         !std::isspace(static_cast<unsigned char>(first));
    close(ends[0]);
    return printed;
}

}  // namespace engine
