/*
 * Keeps the font name and the colours shared by the text, button and box styles in one place, as
 * compile-time constants.
 */
#pragma once

#include "engine/base/Color.hpp"

// The type and colours that the styles share.
namespace mellotop::palette {

inline constexpr const char* font = "magical";

inline constexpr engine::Color white;
inline constexpr auto cream = engine::Color::hex(0xfff6e6);
inline constexpr auto counterRed = engine::Color::bytes(194, 58, 60);
// One step above counterRed in green and in blue.
inline constexpr auto captionRed = engine::Color::bytes(194, 59, 61);
inline constexpr auto menuBlue = engine::Color::bytes(0, 46, 95);
inline constexpr auto inkBlue = engine::Color::bytes(0, 48, 94);

}  // namespace mellotop::palette
