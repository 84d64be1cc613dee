#pragma once

#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/Color.hpp"
#include "engine/render/Bitmap.hpp"

namespace engine {

/// What the screen shows now, as the real renderer draws it.
Bitmap screenshot();

/// The pixel of a screenshot at a point in content coordinates.
Pixel colorAt(const Bitmap& screen, Point at);
/// The pixel that the screen shows now at a point in content coordinates.
inline Pixel colorAt(Point at) { return colorAt(screenshot(), at); }

/// Matches a pixel whose every channel is within `tolerance` of 255ths of the colour.
testing::Matcher<Pixel> isColor(Color color, int tolerance = 3);

/// The bytes of a PNG file, for `writeResource`, whose pixel at x, y has the colour that `colorOf` gives.
std::string pngOf(PixelSize size, const std::function<Color(int x, int y)>& colorOf);
/// The bytes of a PNG file of one colour.
std::string pngOf(PixelSize size, Color color);

std::ostream& operator<<(std::ostream& stream, Pixel pixel);

}  // namespace engine
