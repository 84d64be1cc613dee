#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace packer {

/// Calls `work(0)` to `work(count - 1)` on up to `jobs` threads, and passes on an exception that any of them throws.
template <typename Work>
void parallelFor(std::size_t count, std::size_t jobs, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, std::max<std::size_t>(jobs, 1))) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace packer
