#pragma once

#include <functional>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

inline constexpr double adCloseButtonSize = 44;

/// The button in the screen's top-right corner that closes a full-screen advertisement.
Ref<DisplayObject> newAdCloseButton(const std::function<void()>& onRelease);

}  // namespace qb
