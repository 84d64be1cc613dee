#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

// The desktop has no dialogues of its own to lend, so they are drawn in the window like stickers in a picture book.
namespace engine::look {

inline constexpr Color cocoa = Color::hex(0x5b2f1a);
inline constexpr Color strawberry = Color::hex(0xf2495c);
inline constexpr Color pink = Color::hex(0xff9fb2);
inline constexpr Color mango = Color::hex(0xffb53d);
inline constexpr Color leaf = Color::hex(0x6cc551);
inline constexpr Color sky = Color::hex(0x5fc0e0);
inline constexpr Color berry = Color::hex(0x5b6fd6);
inline constexpr Color mint = Color::hex(0xc6f0e6);
inline constexpr Color cream = Color::hex(0xfff6e6);

/// Adds a rounded rectangle, with a cocoa outline of that width.
void addPlate(Group& group, const Bounds& area, double radius, Color color, double outline = 0);
/// Adds a rounded rectangle that shines from above.
void addGlossyPlate(Group& group, const Bounds& area, double radius, Color color, double outline = 0);
/// Adds a cream panel in a pink frame, with its shadow.
void addPanel(Group& group, const Bounds& area);

/// Adds centred cocoa text around the origin, made smaller and at last cut off to stay within `room`.
Ref<Text> addWriting(Group& group, const std::string& text, double fontSize, Size room);
/// The same in white with a shadow, for a coloured ground.
Ref<Group> addCaption(Group& group, const std::string& text, double fontSize, Size room);

/// Keeps every touch from the stage; the caller may dim that with the rectangle that is returned.
Ref<DisplayObject> addBackdrop(Group& group);

}  // namespace engine::look
