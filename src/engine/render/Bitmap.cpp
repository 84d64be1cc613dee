#include "engine/render/Bitmap.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

#include "engine/render/SdlSurface.hpp"

namespace engine {
namespace {

constexpr int jpegQuality = 92;
constexpr unsigned largestPngSide = 1U << 14U;

void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](unsigned channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255 || pixel.a == 0) continue;
        const auto scaled = [&](unsigned channel) {
            return static_cast<std::uint8_t>(std::min(255U, (channel * 255 + pixel.a / 2U) / pixel.a));
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// A surface that shares the bitmap's memory.
SdlSurface viewOf(Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    return SdlSurface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// SDL_image sets its codecs up at first use, which must not happen on two threads at once.
void startCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

PixelSize PixelSize::nearest(Size size) {
    const auto whole = [](double length) { return length >= 1 ? static_cast<int>(std::min(length + 0.5, 1e6)) : 1; };
    return {whole(size.width), whole(size.height)};
}

PixelSize PixelSize::offPowersOfTwo() const {
    const auto off = [](int length) {
        return length > 1 && std::has_single_bit(static_cast<unsigned>(length)) ? length + 1 : length;
    };
    return {off(width), off(height)};
}

Pixel Pixel::of(Color color) {
    const double alpha = std::clamp(color.a, 0.0, 1.0);
    const auto byte = [&](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

SdlSurface readSurface(const std::filesystem::path& path) {
    startCodecs();
    return SdlSurface(IMG_Load(path.c_str()));
}

std::optional<Bitmap> readBitmap(const std::filesystem::path& path) {
    const SdlSurface decoded = readSurface(path);
    if (!decoded) return std::nullopt;

    Bitmap bitmap({decoded->w, decoded->h});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) return std::nullopt;
    premultiply(bitmap);
    return bitmap;
}

std::optional<PixelSize> readPngSize(const std::filesystem::path& path) {
    std::array<char, 24> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size())) return std::nullopt;
    const std::string_view bytes(header.data(), header.size());
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;

    const auto numberAt = [&](std::size_t offset) {
        unsigned number = 0;
        for (const char byte : bytes.substr(offset, 4)) number = number << 8U | static_cast<unsigned char>(byte);
        return number;
    };
    const unsigned width = numberAt(16);
    const unsigned height = numberAt(20);
    if (std::min(width, height) == 0 || std::max(width, height) > largestPngSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

bool writeBitmap(Bitmap bitmap, const std::filesystem::path& path) {
    startCodecs();
    // JPEG has no alpha: premultiplied colours are the picture over black, which is how it would look on the stage.
    const bool isJpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
    if (!isJpeg) unpremultiply(bitmap);
    const SdlSurface view = viewOf(bitmap);
    if (!view) return false;

    auto draft = path;
    draft += ".part";
    const int status =
        isJpeg ? IMG_SaveJPG(view.get(), draft.c_str(), jpegQuality) : IMG_SavePNG(view.get(), draft.c_str());
    std::error_code error;
    if (status == 0) std::filesystem::rename(draft, path, error);
    if (status == 0 && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace engine
