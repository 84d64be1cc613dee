#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>

namespace engine {

/// Files that other threads are writing. `Files` waits for one before it touches it, so nobody can tell.
class BackgroundWrites {
public:
    /// Runs `write` on a thread of its own. If it returns false, no outdated file is left at the path.
    void start(const std::filesystem::path& path, std::function<bool()> write);
    /// Waits for the writing of this file, or of the files in this folder.
    void await(const std::filesystem::path& path);

private:
    std::map<std::filesystem::path, std::future<bool>> writes_;  // A future waits for its thread when it is destroyed.
};

}  // namespace engine
