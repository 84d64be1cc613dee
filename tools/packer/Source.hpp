#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "packer/BitmapFont.hpp"
#include "packer/Geometry.hpp"

namespace packer {

/// A frame of a sheet, or a loose picture.
struct Picture {
    std::string name;  ///< The frame's name, or the loose file's name without ".png".
    Size size;         ///< Untrimmed, in points.
    std::string svg;   ///< A document that stands alone.
    bool trim = true;
    bool allScales = true;  ///< False for a loose picture that has only its plain file.
    int zoom = 1;           ///< Pixels per point in such a picture.
};

/// One file under "sheets", "images" or "fonts", read and checked but not yet rendered.
struct Source {
    std::filesystem::path stem;  ///< Where it belongs among the resources, such as "ScreenGame/Mixing-sheet".
    bool isSheet = false;
    bool padded = true;
    std::vector<Picture> pictures;       ///< In the byte order of their names.
    std::optional<Typeface> typeface{};  ///< A bitmap font has this in place of pictures.

    /// Changes whenever the output would.
    std::string digest() const;
};

/// The paths of all sources, relative to `art` and sorted.
std::vector<std::string> findSources(const std::filesystem::path& art);

/// Reads one of the paths that `findSources` gives. Throws `Error`.
Source readSource(const std::filesystem::path& art, const std::filesystem::path& relative);

}  // namespace packer
