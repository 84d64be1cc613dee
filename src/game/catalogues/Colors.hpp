/*
 * Named colour constants in two palettes, built at compile time from red, green and blue bytes;
 * being inline, they can be included by several source files without clashing definitions.
 */
#pragma once

#include "engine/base/Color.hpp"

namespace mellotop::Colors {

inline constexpr auto White = engine::Color::bytes(255, 255, 255);
inline constexpr auto Pink = engine::Color::bytes(255, 60, 110);
inline constexpr auto Red = engine::Color::bytes(255, 59, 59);
inline constexpr auto Blue = engine::Color::bytes(59, 160, 255);
inline constexpr auto Sky = engine::Color::bytes(64, 194, 255);
inline constexpr auto Green = engine::Color::bytes(154, 255, 64);
inline constexpr auto Yellow = engine::Color::bytes(255, 239, 64);
inline constexpr auto Orange = engine::Color::bytes(255, 154, 64);
inline constexpr auto Purple = engine::Color::bytes(208, 64, 255);

// The frosting palette, which the table in ColorsManager.cpp pairs with the FrostingColor values.
// It is separate from the plain colours above even where the names match: Green is 154, 255, 64
// while FrostGreen is 235, 255, 65, and only white is the same in both.
inline constexpr auto FrostWhite = engine::Color::bytes(255, 255, 255);
inline constexpr auto FrostPink = engine::Color::bytes(255, 97, 164);
inline constexpr auto FrostRed = engine::Color::bytes(255, 82, 82);
inline constexpr auto FrostBlue = engine::Color::bytes(53, 143, 255);
inline constexpr auto FrostSky = engine::Color::bytes(69, 220, 255);
inline constexpr auto FrostPistachio = engine::Color::bytes(204, 255, 82);
inline constexpr auto FrostGreen = engine::Color::bytes(235, 255, 65);
inline constexpr auto FrostYellow = engine::Color::bytes(255, 248, 44);
inline constexpr auto FrostOrange = engine::Color::bytes(255, 198, 44);
inline constexpr auto FrostVanilla = engine::Color::bytes(255, 239, 150);
inline constexpr auto FrostChocolate = engine::Color::bytes(155, 70, 40);
inline constexpr auto FrostPurple = engine::Color::bytes(221, 60, 158);

}  // namespace mellotop::Colors
