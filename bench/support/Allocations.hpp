#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new`, in any of its forms, so far.
std::size_t allocationCount();

/// Has the allocator behave as it does in the game for as long as this lives, and as the other benchmarks have it
/// afterwards. What the game does with its memory costs page faults, and those belong in what the game is measured by.
class AsInTheGame {
public:
    AsInTheGame();
    ~AsInTheGame();
    AsInTheGame(const AsInTheGame&) = delete;
    AsInTheGame& operator=(const AsInTheGame&) = delete;
};

}  // namespace bench
