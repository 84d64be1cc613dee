#pragma once

namespace engine {

/// Tells types apart at the cost of a pointer comparison.
using TypeId = const void*;

namespace detail {
template <class T>
inline constexpr char typeTag = 0;
}

template <class T>
inline constexpr TypeId typeId = &detail::typeTag<T>;

}  // namespace engine
