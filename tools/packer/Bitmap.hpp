#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <cairo.h>

#include "packer/Geometry.hpp"

namespace packer {

/// A cairo drawing context.
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as premultiplied ARGB. Whatever can fail throws `Error`.
class Bitmap {
public:
    /// A transparent bitmap.
    explicit Bitmap(Size size = {});
    /// Renders an SVG document so that it fills `size`.
    static Bitmap render(const std::string& svg, Size size);
    static Bitmap load(const std::filesystem::path& png);

    Size size() const { return size_; }
    std::uint32_t pixel(int x, int y) const { return pixels_[y * size_.width + x]; }
    /// The smallest rectangle around all that is not fully transparent; nothing for an empty bitmap.
    std::optional<Rect> inkBounds() const;
    /// The bitmap at half its width and height, each pixel the mean of four.
    Bitmap halved() const;
    void save(const std::filesystem::path& png) const;

    /// Copies `part` of `from` to (x, y), and repeats its outermost pixels for `margin` more on every side.
    void paste(const Bitmap& from, Rect part, int x, int y, int margin);
    Pen pen() { return {cairo_create(surface()), cairo_destroy}; }
    cairo_surface_t* surface() const { return surface_.get(); }

private:
    std::uint32_t& at(int x, int y) { return pixels_[y * size_.width + x]; }

    Size size_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::uint32_t* pixels_;
};

}  // namespace packer
