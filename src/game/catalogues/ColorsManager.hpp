#pragma once

#include <span>
#include <string>

#include "engine/base/Color.hpp"

namespace mellotop {

// clang-format off
enum class FrostingColor {
    kWhite, kPink, kRed, kBlue, kGreen, kSky, kPistachio, kYellow, kOrange, kVanilla, kChocolate, kPurple,
};
// clang-format on

namespace ColorsManager {

/// The colours in the order of their picker.
std::span<const FrostingColor> getColorsOrder();
/// The caption of a colour: "White".
std::string getColorName(FrostingColor color);
/// Every colour is there from the start.
constexpr bool isColorUnlocked(FrostingColor) { return true; }
engine::Color getColor(FrostingColor color);
/// The button style of every colour's picker item.
inline std::string getColorStyle() { return "tableViewItemButton"; }

}  // namespace ColorsManager
}  // namespace mellotop
