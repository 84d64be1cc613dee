/*
 * Makes, reads, combines and writes pictures held in cairo ARGB32 image surfaces, with librsvg
 * drawing those that come from SVG. Rendering and loading go through a cairo context, while
 * `halved` and `paste` write straight into the memory that the surface owns. The two ways have to
 * be kept in step: cairo is flushed before its pixels are read, and the surface is marked dirty
 * after they are written.
 */
#include "packer/Bitmap.hpp"

#include <algorithm>

#include <librsvg/rsvg.h>

#include "packer/Error.hpp"

namespace packer {
namespace {

// Takes over the error and frees it on the way out, after its message has been copied into the
// exception.
[[noreturn]] void failRendering(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw Error("cannot be rendered: {}", error->message);
}

// Averages each channel on its own, rounding to the nearest: 1, 2, 2 and 2 sum to 7, the rounding
// makes that 9, and the shift by two bits leaves 2.
std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Every other channel at a time, so that each sum has the byte above it to grow into.
    constexpr std::uint32_t lanes = 0x00ff00ff;
    constexpr std::uint32_t rounding = 0x00020002;
    const auto twoChannels = [&](int shift) {
        const auto sum = (a >> shift & lanes) + (b >> shift & lanes) + (c >> shift & lanes) + (d >> shift & lanes);
        // The shift pushes the low bits of the upper channel towards the lower one; the mask
        // clears them.
        return ((sum + rounding) >> 2 & lanes) << shift;
    };
    return twoChannels(0) | twoChannels(8);
}

}  // namespace

Bitmap::Bitmap(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
      pixels_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()))) {
    // After a failed creation cairo still hands back a surface, one with an error status and no
    // pixels, so the check can wait until the members are set.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot make a picture of {} by {} pixels", size.width, size.height);
    }
}

Bitmap Bitmap::render(const std::string& svg, Size size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) failRendering(error);

    Bitmap bitmap(size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(handle.get(), bitmap.pen().get(), &viewport, &error)) failRendering(error);
    // Cairo may hold drawing back; without this, `pixel` could read memory that is not yet up to
    // date.
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

Bitmap Bitmap::load(const std::filesystem::path& png) {
    const decltype(surface_) file(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS) throw Error("cannot read {}", png.string());

    // Painting into a fresh bitmap gives the ARGB32 layout that `pixel` counts on, whatever format
    // cairo chose for the file.
    Bitmap bitmap({cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get())});
    const Pen pen = bitmap.pen();
    cairo_set_source_surface(pen.get(), file.get(), 0, 0);
    cairo_paint(pen.get());
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

std::optional<Rect> Bitmap::inkBounds() const {
    int left = size_.width;
    int top = size_.height;
    // `right` and `bottom` lie one past the last ink, so a single pixel at (3, 5) gives {3, 5, 1,
    // 1}.
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            if (pixel(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any ink sets `bottom` to at least 1, so 0 means that none was found.
    if (bottom == 0) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

Bitmap Bitmap::halved() const {
    Bitmap half({size_.width / 2, size_.height / 2});
    // An odd last row or column has no partner and is dropped: a width of 5 becomes 2.
    for (int y = 0; y + 1 < size_.height; y += 2) {
        for (int x = 0; x + 1 < size_.width; x += 2) {
            half.at(x / 2, y / 2) = mean(pixel(x, y), pixel(x + 1, y), pixel(x, y + 1), pixel(x + 1, y + 1));
        }
    }
    cairo_surface_mark_dirty(half.surface());
    return half;
}

void Bitmap::save(const std::filesystem::path& png) const {
    if (const auto status = cairo_surface_write_to_png(surface(), png.c_str()); status != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot write {}: {}", png.string(), cairo_status_to_string(status));
    }
}

// `part` must not be empty, and the target with its margin must lie inside this bitmap, since `at`
// checks no bounds. Clamping makes the margin: for a height of 3 and a margin of 1, rows -1 to 3
// read rows 0, 0, 1, 2, 2.
void Bitmap::paste(const Bitmap& from, Rect part, int x, int y, int margin) {
    for (int row = -margin; row < part.height + margin; ++row) {
        const int fromY = part.y + std::clamp(row, 0, part.height - 1);
        for (int column = -margin; column < part.width + margin; ++column) {
            at(x + column, y + row) = from.pixel(part.x + std::clamp(column, 0, part.width - 1), fromY);
        }
    }
    cairo_surface_mark_dirty(surface());
}

}  // namespace packer
