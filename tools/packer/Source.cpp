/*
 * Finds the art files and turns each into a checked `Source`, whose pictures are SVG documents in
 * memory, or into a typeface description for a font. Reading goes from the file's root to those
 * children that carry a name, and each becomes a picture with its settings resolved. The digest
 * then condenses the result into one string, which the packer compares with that of the last run.
 */
#include "packer/Source.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include <fmt/ranges.h>
#include <glib.h>

#include "packer/Error.hpp"
#include "packer/Inliner.hpp"

namespace packer {
namespace fs = std::filesystem;
namespace {

/// Raise this when the packer makes different output from the same art.
constexpr int outputVersion = 1;

// One limit for width, height and zoom alike.
constexpr int largestNumber = 4080;

// The whole text has to be used up: "64px" stops at the "p" and is refused, as are "1.5" and "+3".
// A missing attribute arrives as an empty text and fails here too.
int wholeNumber(const std::string& key, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > largestNumber) {
        throw Error("{} must be a whole number from 1 to {}, not \"{}\"", key, largestNumber, text);
    }
    return value;
}

Picture readPicture(SvgLibrary& library, const SvgFile& file, const Node& node, const std::string& name) {
    // The picture's own attribute wins, then the root's, then the fallback, so a setting on the
    // root holds for all pictures of the file. Width and height are not looked up this way: each
    // picture must state its own.
    const auto setting = [&](const std::string& key, const std::string& fallback) {
        return node.attribute(key).value_or(file.root().attribute(key).value_or(fallback));
    };
    return inFrame(name, [&] {
        if (node.name != "svg") throw Error("must be an <svg> element, not <{}>", node.name);
        const Size size{wholeNumber("width", node.attribute("width").value_or("")),
                        wholeNumber("height", node.attribute("height").value_or(""))};
        return Picture{.name = name,
                       .size = size,
                       .svg = inlinePicture(library, file, node, size),
                       .trim = setting("data-trim", "yes") != "no",
                       .allScales = setting("data-scales", "") != "1",
                       .zoom = wholeNumber("data-zoom", setting("data-zoom", "1"))};
    });
}

// "moon.png" gives "moon". A folder in front is refused, and so is ".PNG", since the comparison
// heeds case.
std::string looseName(const fs::path& fileName) {
    if (fileName.extension() != ".png" || fileName.has_parent_path()) {
        throw Error("data-file must be a plain name that ends in .png, not \"{}\"", fileName.string());
    }
    return fileName.stem().string();
}

}  // namespace

std::string Source::digest() const {
    std::string all = fmt::format("{} {}\n", outputVersion, padded);
    if (typeface) {
        // As integers the characters print as their codes, so A and B read "[65, 66]".
        const std::vector<gunichar> codes(typeface->characters.begin(), typeface->characters.end());
        all += fmt::format("{} {} {}\n", typeface->face, typeface->size, codes);
    }
    for (const Picture& picture : pictures) {
        all +=
            fmt::format("{} {} {} {} {}\n", picture.name, picture.trim, picture.allScales, picture.zoom, picture.svg);
    }
    // GLib allocates the sum, so it must go back through `g_free`; the return value is a copy made
    // before that.
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, all.data(), static_cast<gssize>(all.size())), g_free);
    return sum.get();
}

std::vector<std::string> findSources(const fs::path& art) {
    std::vector<std::string> found;
    for (const auto& [folder, extension] : {std::pair{"sheets", ".svg"}, {"images", ".svg"}, {"fonts", ".json"}}) {
        // An art folder may lack any of the three; iterating over a missing one would throw.
        if (!fs::is_directory(art / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(art / folder)) {
            if (entry.path().extension() == extension) found.push_back(entry.path().lexically_relative(art).string());
        }
    }
    // Directory iteration has no fixed order, and the order of tasks and reports rests on this
    // one.
    std::ranges::sort(found);
    return found;
}

Source readSource(const fs::path& art, const fs::path& relative) {
    const fs::path folder = *relative.begin();
    // "sheets/ScreenGame/Mixing-sheet.svg" becomes "ScreenGame/Mixing-sheet".
    const fs::path stem = relative.lexically_relative(folder).replace_extension();
    if (folder == "fonts") return {.stem = stem, .pictures = {}, .typeface = readTypeface(art / relative)};

    // Owns the parsed files, so `file` and its nodes are valid only until this function returns.
    // The pictures hold strings of their own.
    SvgLibrary library;
    const SvgFile& file = library.open(art / relative);
    Source source{.stem = stem,
                  .isSheet = folder == "sheets",
                  .padded = file.root().attribute("data-pad") != "no",
                  .pictures = {}};
    // Only direct children of the root are looked at, and those without the name attribute are
    // passed over.
    for (const Node& child : file.root().children) {
        if (const auto name = child.attribute(source.isSheet ? "data-frame" : "data-file")) {
            source.pictures.push_back(readPicture(library, file, child, source.isSheet ? *name : looseName(*name)));
        }
    }
    if (source.pictures.empty()) {
        if (source.isSheet) throw Error("no child of the root has a data-frame");
        // An image without any data-file is one picture as a whole, named after its file.
        source.pictures.push_back(readPicture(library, file, file.root(), relative.stem().string()));
    }

    std::ranges::sort(source.pictures, {}, &Picture::name);
    // Finds twins only because the sort has put equal names side by side.
    if (const auto twin = std::ranges::adjacent_find(source.pictures, {}, &Picture::name);
        twin != source.pictures.end()) {
        throw Error("frame \"{}\": the name is used twice", twin->name);
    }
    return source;
}

}  // namespace packer
