#include "support/Allocations.hpp"

#include <cstdlib>
#include <new>

#include <malloc.h>

#include "engine/desktop/Desktop.hpp"

namespace {

thread_local std::size_t allocations = 0;

void allocateAsInTheGame() {
    engine::returnLargeBlocksAtOnce();
    malloc_trim(0);
}

// A large crowd's memory would otherwise go back to the system after every round, and a small one's would not: the
// rounds would then compare the kernel's page faults.
bool keepMemoryForRounds() { return mallopt(M_TRIM_THRESHOLD, 1 << 30) && mallopt(M_MMAP_THRESHOLD, 1 << 25); }

// A child of the benchmark, run to measure the game's launch or memory, has the allocator as the game has it.
[[maybe_unused]] const bool isSettled = [] {
    if (std::getenv("MELLOTOP_BENCH_CHILD") == nullptr) return keepMemoryForRounds();
    allocateAsInTheGame();
    return true;
}();

}  // namespace

std::size_t bench::allocationCount() { return allocations; }

bench::AsInTheGame::AsInTheGame() { allocateAsInTheGame(); }

bench::AsInTheGame::~AsInTheGame() {
    if (std::getenv("MELLOTOP_BENCH_CHILD") == nullptr) keepMemoryForRounds();
}

// Counting needs the global allocation functions replaced, and they can only stand on malloc and free.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// NOLINTEND(cppcoreguidelines-no-malloc)
