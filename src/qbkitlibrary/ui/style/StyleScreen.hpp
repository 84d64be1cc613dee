#pragma once

#include "qbkitlibrary/core/Screen.hpp"

namespace qb::QBStyle {

/// The screen as it was measured when the style factories were loaded. Their defaults keep to it, whatever the
/// screen does later.
const ScreenGeometry& screenAtLoad();

}  // namespace qb::QBStyle
