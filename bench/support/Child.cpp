/*
 * Runs a program under measurement: it is spawned with its standard output on a pipe, that pipe is
 * read to its end while the first picture is timed, and then its exit status and peak memory are
 * collected. The wait comes after the reading, which ends once nobody holds the writing end open.
 */
#include "support/Child.hpp"

#include <array>
#include <stdexcept>
#include <string_view>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr std::string_view firstPicture = "first picture\n";
constexpr std::string_view childMark = "MELLOTOP_BENCH_CHILD=1";

}  // namespace

ChildRun runChild(const std::vector<std::string>& arguments) {
    // posix_spawn takes its texts as char* const[], and writes none of them.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT
    argv.push_back(nullptr);
    // These two settings come first, and inherited entries that begin the same are left out. The
    // other entries are borrowed from environ, not copied.
    std::vector<char*> environment{const_cast<char*>("SDL_VIDEODRIVER=offscreen"),  // NOLINT
                                   const_cast<char*>(childMark.data())};            // NOLINT
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with(childMark)) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    pid_t child = 0;
    const int status = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, read would never report the end of the output, and
    // the loop below would not finish.
    close(pipeEnds[1]);
    if (status != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }

    ChildRun run;
    // The output is read to its end, so that the child never waits for room in the pipe.
    std::string output;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; (count = read(pipeEnds[0], chunk.data(), chunk.size())) > 0;) {
        output.append(chunk.data(), static_cast<std::size_t>(count));
        // The whole output is searched, since one read may stop in the middle of the line. Once a
        // time is set, later chunks leave it alone.
        if (run.untilFirstPicture == ChildRun::Duration::zero() && output.find(firstPicture) != std::string::npos) {
            run.untilFirstPicture = Clock::now() - start;
        }
    }
    if (run.untilFirstPicture == ChildRun::Duration::zero()) run.untilFirstPicture = Clock::now() - start;
    close(pipeEnds[0]);

    int exit = 0;
    rusage usage{};
    wait4(child, &exit, 0, &usage);
    // Linux gives the largest resident set in kilobytes: 204800 becomes 200.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    run.hasSucceeded = WIFEXITED(exit) && WEXITSTATUS(exit) == 0;
    return run;
}

std::filesystem::path programsFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace bench
