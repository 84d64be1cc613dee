#pragma once

#include <string>

#include "packer/Geometry.hpp"
#include "packer/SvgFile.hpp"

namespace packer {

/// Turns `picture`, the root of `file` or a child of it, into an SVG document that stands alone.
///
/// The document holds a copy of every element that the picture refers to, in whichever file, and nothing else. Its
/// text therefore changes only when something that the picture is made of does. Throws `Error` on a dangling or
/// circular reference, both of which the renderer would pass over in silence.
///
/// A reference may have blanks that the picture fills in: "pans/{shape}.svg#outline" takes its `data-shape`.
std::string inlinePicture(SvgLibrary& library, const SvgFile& file, const Node& picture, Size size);

}  // namespace packer
