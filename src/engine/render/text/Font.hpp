#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.hpp"

namespace engine {

/// A typeface. Its measures are in ems and unhinted, so a text takes the same room at every size and scale. Safe on
/// any thread.
class Font {
public:
    /// Opens a font file. If that fails the font paints nothing, but still gives plausible measures.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool isLoaded() const;
    /// The distance between two lines.
    double lineHeight() const;
    /// The width of one line of UTF-8 text.
    double width(const std::string& line) const;

    /// Paints one line in white. `left` and `top` are the corner of its box and `size` is an em, all in pixels.
    void paint(const std::string& line, double size, double left, double top, Bitmap& bitmap) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
