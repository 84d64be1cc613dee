#include "support/Allocations.hpp"

#include <algorithm>
#include <cstdint>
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

// Counting needs the global allocation functions replaced, and they can only stand on malloc and free. Every form is
// replaced, so that whatever one form allocates, another frees: a library may allocate with one and free with another.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
namespace {

void* allocate(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    const bool isPlain = align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    if (size > SIZE_MAX - align) throw std::bad_alloc();
    // aligned_alloc wants a whole number of alignments.
    const std::size_t least = std::max<std::size_t>(size, 1);
    const std::size_t bytes = isPlain ? least : (least + align - 1) / align * align;
    for (;;) {
        if (void* memory = isPlain ? std::malloc(bytes) : std::aligned_alloc(align, bytes)) return memory;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* allocateOrNull(std::size_t size, std::align_val_t alignment) noexcept {
    try {
        return allocate(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

constexpr auto plain = std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__};

}  // namespace

void* operator new(std::size_t size) { return allocate(size, plain); }
void* operator new[](std::size_t size) { return allocate(size, plain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, plain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, plain); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocate(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocate(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, alignment);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
// NOLINTEND(cppcoreguidelines-no-malloc)
