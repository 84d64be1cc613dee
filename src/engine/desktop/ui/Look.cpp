/*
 * Drawing helpers from which the dialogues are put together. Each adds its shapes to the caller's
 * group from back to front, so the order of calls decides what covers what. Plates share one
 * outlined rectangle, panels are three stacked plates, and captions are two writings on top of
 * each other. Nothing is kept between calls.
 */
#include "engine/desktop/ui/Look.hpp"

#include <cmath>

#include <utf8.h>

#include "engine/Runtime.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/TouchArea.hpp"

namespace engine::look {
namespace {

constexpr double smallestFontSize = 10;

// A negative `by` makes the area larger, which addBackdrop() relies on.
Bounds inset(const Bounds& area, double by) { return {area.xMin + by, area.yMin + by, area.xMax - by, area.yMax - by}; }

Color lightened(Color color) {
    return {std::lerp(color.r, 1, 0.38), std::lerp(color.g, 1, 0.38), std::lerp(color.b, 1, 0.38)};
}

/// Drops what could not show in `room` even in the smallest type, which would only take long to set.
std::string cutToRoom(const std::string& text, Size room) {
    const double smallestLetterArea = smallestFontSize * smallestFontSize / 2;
    // A letter is reckoned at 10 * 10 / 2 = 50, so a room of 228 by 400 keeps at most 1824 bytes.
    // A negative room counts as 0, because converting a negative number to an unsigned type is
    // undefined.
    const auto most = static_cast<std::size_t>(std::max(room.width * room.height / smallestLetterArea, 0.0));
    if (text.size() <= most) return text;
    // The limit may fall inside a UTF-8 character; find_invalid() then stops at its first byte,
    // and the broken character is left out.
    return {text.begin(), utf8::find_invalid(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(most))};
}

Ref<Rect> addOutlined(Group& group, const Bounds& area, double radius, double outline) {
    auto plate = group.emplace<Rect>(area, radius);
    plate->strokeColor = cocoa;
    plate->strokeWidth = outline;
    return plate;
}

}  // namespace

void addPlate(Group& group, const Bounds& area, double radius, Color color, double outline) {
    addOutlined(group, area, radius, outline)->setFillColor(color);
}

void addGlossyPlate(Group& group, const Bounds& area, double radius, Color color, double outline) {
    addOutlined(group, area, radius, outline)->setGradient({.from = lightened(color), .to = color});
    const Point corner{area.xMin + radius, area.yMin + radius};
    std::vector<Point> arc;
    for (double angle = 0.25; angle < 1.4; angle += 0.125) {
        // Ten points around the upper left corner, drawn inside the outline: a radius of 20 and an
        // outline of 3 leave 14.5 for the arc.
        arc.push_back(corner - Point{std::cos(angle), std::sin(angle)} * (radius - outline / 2 - 4));
    }
    const auto shine = group.emplace<Line>(arc);
    shine->strokeColor = Color::gray(1, 0.8);
    shine->strokeWidth = 2.2;
}

void addPanel(Group& group, const Bounds& area) {
    addPlate(group, Bounds::around(area.center() + Point{0, 6}, area.size()), 24, cocoa.withAlpha(0.3));
    addPlate(group, area, 24, pink, 3);
    // The inset of 8 leaves the pink plate showing as a frame.
    addPlate(group, inset(area, 8), 17, cream);
}

Ref<Text> addWriting(Group& group, const std::string& text, double fontSize, Size room) {
    TextParams params{
        .text = cutToRoom(text, room), .width = room.width, .fontSize = fontSize, .align = TextAlign::center};
    // Measures loose texts before one joins the group. A size of 17 goes through 15, 13 and 11 to
    // 10, and only then is the height fixed, which ends the loop.
    while (params.height == 0 && std::make_shared<Text>(params)->height() > room.height) {
        if (params.fontSize > smallestFontSize) {
            params.fontSize = std::max(params.fontSize - 2, smallestFontSize);
        } else {
            // At least 1, because a height of 0 stands for none set and the loop would go on
            // forever.
            params.height = std::max(room.height, 1.0);
        }
    }
    auto writing = group.emplace<Text>(params);
    writing->setFillColor(cocoa);
    return writing;
}

Ref<Group> addCaption(Group& group, const std::string& text, double fontSize, Size room) {
    auto caption = group.emplace<Group>();
    // The shadow is added first to lie behind. Both writings get the same arguments, so they
    // shrink and break alike.
    const auto shadow = addWriting(*caption, text, fontSize, room);
    shadow->alpha = 0.6;
    shadow->y = 1.2;
    addWriting(*caption, text, fontSize, room)->setFillColor(Color::gray(1));
    return caption;
}

Ref<DisplayObject> addBackdrop(Group& group) {
    const auto shade = group.emplace<Rect>(inset(viewport().visible, -2));
    shade->setFillColor(Color::hex(0x2e170c).withAlpha(0.6));
    // A finger may come down on the bars beside the picture too.
    group.emplace<TouchArea>(inset(viewport().visible, -10'000))->swallowTouches();
    return shade;
}

}  // namespace engine::look
