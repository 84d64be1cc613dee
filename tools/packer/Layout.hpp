#pragma once

#include <optional>
#include <vector>

#include "packer/Geometry.hpp"

namespace packer {

struct Layout {
    Size size;
    std::vector<Rect> places;  ///< One for each box, in the order given.
};

/// Places `boxes` without overlap on as small a sheet as it can find; nothing when they do not fit within `limit`.
std::optional<Layout> layOut(const std::vector<Size>& boxes, Size limit);

}  // namespace packer
