#pragma once

#include <vector>

#include "packer/Bitmap.hpp"
#include "packer/Source.hpp"

namespace packer {

/// A page for review: each picture in its untrimmed box, with its name and size beneath.
Bitmap contactSheet(const Source& source, const std::vector<Bitmap>& rendered);

}  // namespace packer
