#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

/// A size in device pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    /// The nearest size in whole pixels, at least one each way.
    static PixelSize nearest(Size size);
    /// This size with a pixel more each way that is a power of two. A software renderer compiles its shaders anew for
    /// each mix of such sides among the textures that it draws with, so textures of sizes that vary keep off them.
    PixelSize offPowersOfTwo() const;

    std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    Bounds bounds() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// One pixel, its colour premultiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, row by row from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// A transparent picture.
    explicit Bitmap(PixelSize extent) : size(extent), pixels(extent.area()) {}

    Pixel& at(int x, int y) { return pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[index(x, y)]; }
    bool operator==(const Bitmap&) const = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x);
    }
};

/// Decodes a picture file; nothing if it is missing or damaged. Safe on any thread.
std::optional<Bitmap> readBitmap(const std::filesystem::path& path);

/// The size of a PNG file, from its header alone; nothing for any other file.
std::optional<PixelSize> readPngSize(const std::filesystem::path& path);

/// Writes a JPEG (".jpg", ".jpeg") or else a PNG. The file is replaced whole or not at all. Safe on any thread.
bool writeBitmap(Bitmap bitmap, const std::filesystem::path& path);

}  // namespace engine
