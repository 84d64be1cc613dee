#pragma once

#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

/// The outline of a rectangle about the origin whose corners are quarter circles, no larger than fit.
std::vector<Point> roundedOutline(Size size, double radius);

}  // namespace engine
