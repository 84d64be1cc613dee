/*
 * Runs each file write on a thread of its own and keeps its future under the path until that path
 * is awaited. A failed write is therefore reported by the thread that waits, not by the one that
 * wrote.
 */
#include "engine/files/BackgroundWrites.hpp"

#include "engine/base/Console.hpp"

namespace engine {

void BackgroundWrites::start(const std::filesystem::path& path, std::function<bool()> write) {
    // Without this wait two threads could be writing the same file at once.
    await(path);
    writes_[path] = std::async(std::launch::async, [path, write = std::move(write)]() mutable {
        std::error_code reportedByWrite;
        std::filesystem::create_directories(path.parent_path(), reportedByWrite);
        if (std::exchange(write, nullptr)()) return true;
        std::filesystem::remove(path, reportedByWrite);
        return false;
    });
}

void BackgroundWrites::await(const std::filesystem::path& path) {
    for (auto write = writes_.begin(); write != writes_.end();) {
        auto& [file, succeeded] = *write;
        if (!file.native().starts_with(path.native())) {
            ++write;
            continue;
        }
        if (!succeeded.get()) print("WARNING : Files : write - cannot write {}", file.filename().string());
        write = writes_.erase(write);
    }
}

}  // namespace engine
