#pragma once

#include <span>
#include <string>

namespace mellotop {

/// The shapes of the waffle iron's pan.
enum class MoldShape { kSquare, kRound, kRectangle, kHeart, kStar, kFlower, kHexagon };

/// The shape's id: "kSquare".
std::string moldId(MoldShape shape);
/// The stem of the names of the shape's art: "square".
std::string moldNameKey(MoldShape shape);

namespace MoldManager {

/// The shapes in the order of their picker.
std::span<const MoldShape> getMoldsOrder();
/// The caption of a shape: "Square".
std::string getMoldName(MoldShape shape);
/// Every shape is there from the start.
constexpr bool isMoldUnlocked(MoldShape) { return true; }
/// The button styles of a shape's picker item.
std::string getMoldUnlockedStyle(MoldShape shape);
std::string getMoldLockedStyle(MoldShape shape);

}  // namespace MoldManager
}  // namespace mellotop
