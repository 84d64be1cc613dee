#pragma once

#include <functional>

#include "game/config/Constants.hpp"

namespace mellotop {

/// The picker of a tab panel: items, counted from 1, in a row of four to a page, between two page arrows.
Ref<DisplayObject> newRowPicker(int itemCount, std::function<Ref<DisplayObject>(int index)> newItem);

}  // namespace mellotop
