#pragma once

namespace engine {

/// What an image fill shows beyond the edge of its picture.
enum class TextureWrap { clampToEdge, repeat, mirroredRepeat };

/// The wrap along each axis.
struct TextureWraps {
    TextureWrap x = TextureWrap::clampToEdge;
    TextureWrap y = TextureWrap::clampToEdge;

    bool operator==(const TextureWraps&) const = default;
};

/// Repeats a picture in both directions.
inline constexpr TextureWraps repeating{TextureWrap::repeat, TextureWrap::repeat};

}  // namespace engine
