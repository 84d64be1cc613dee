#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `operator new` so far.
std::size_t allocationCount();

}  // namespace bench
