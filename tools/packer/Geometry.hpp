/*
 * Whole-number sizes and rectangles, whose right and bottom edges lie just outside them.
 */
#pragma once

namespace packer {

struct Size {
    int width = 0;
    int height = 0;

    int area() const { return width * height; }
    Size operator*(int scale) const { return {width * scale, height * scale}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Size size() const { return {width, height}; }
    // A negative margin shrinks, and so undoes an earlier growth: {5, 5, 10, 10} grown by 2 is {3,
    // 3, 14, 14}, and by -2 is itself again.
    Rect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect operator*(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
    bool operator==(const Rect&) const = default;

    // Rectangles that only share an edge do not overlap.
    bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    // A rectangle contains itself, so equal ones count as contained.
    bool contains(const Rect& other) const {
        return x <= other.x && y <= other.y && other.right() <= right() && other.bottom() <= bottom();
    }
};

}  // namespace packer
