/*
 * Renders the pictures of a source and writes them as a sheet with its data or as separate images;
 * a typeface goes to `writeBitmapFont` instead. `renderPictures` comes first, and `writeOutputs`
 * expects its bitmaps in the order of the source's pictures. Places are worked out in points and
 * multiplied by a scale's factor only at the end, so all scales share one layout. `outputsOf`
 * builds the file names separately and has to stay in step with what is written.
 */
#include "packer/Outputs.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "packer/Error.hpp"
#include "packer/Layout.hpp"
#include "packer/Parallel.hpp"
#include "packer/TextFile.hpp"

namespace packer {
namespace fs = std::filesystem;
namespace {

struct Scale {
    int factor;
    const char* suffix;
};
// The order matters: the largest comes first, and each factor is half the one before, because
// `saveAtAllScales` makes every size by halving the last.
constexpr std::array<Scale, 3> scales{{{4, "-ipadhd"}, {2, "-ipad"}, {1, ""}}};
constexpr int fullScale = scales.front().factor;

/// In points. At full scale this stays within the 4096 pixels that every device's textures may have.
constexpr Size largestSheet{1010, 1020};

// Both parts are in points and of equal size.
struct Frame {
    Rect kept;   ///< The part of the untrimmed picture that is stored.
    Rect place;  ///< Where that part lies on the sheet.
};

/// The picture's ink in whole points, plus a clear one all round so that its edges stay smooth when it turns.
Rect keptPart(const Picture& picture, const Bitmap& bitmap, bool padded) {
    if (!picture.trim || !padded) return {0, 0, picture.size.width, picture.size.height};
    // Ink is certain to exist, since `renderPictures` refuses a picture without any.
    const Rect ink = bitmap.inkBounds().value();
    const int left = std::max(ink.x / fullScale - 1, 0);
    const int top = std::max(ink.y / fullScale - 1, 0);
    // `right()` lies one past the ink, hence the -1 to reach its last pixel. Ink over pixels 9 to
    // 20 covers points 2 to 5; `left` becomes 1 and `right` 7, which keeps points 1 to 6. The
    // picture's own edges limit both.
    const int right = std::min((ink.right() - 1) / fullScale + 2, picture.size.width);
    const int bottom = std::min((ink.bottom() - 1) / fullScale + 2, picture.size.height);
    return {left, top, right - left, bottom - top};
}

Layout layOutFrames(const Source& source, const std::vector<Frame>& frames, int padding) {
    std::vector<Size> boxes;
    boxes.reserve(frames.size());
    for (const Frame& frame : frames) boxes.push_back(frame.kept.grown(padding).size());
    if (auto layout = layOut(boxes, largestSheet)) return *layout;

    // Boxes and pictures share their indices, so the position of the largest box yields its
    // frame's name.
    const auto largest = std::ranges::max_element(boxes, {}, &Size::area);
    throw Error("the frames do not fit {} by {} points; the largest is frame \"{}\", {} by {} with its padding",
                largestSheet.width, largestSheet.height, source.pictures[largest - boxes.begin()].name, largest->width,
                largest->height);
}

std::string sheetData(const Source& source, const std::vector<Frame>& frames, Size sheet, int scale) {
    nlohmann::ordered_json records;
    nlohmann::ordered_json numbers;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const Rect place = frames[index].place * scale;
        const Rect kept = frames[index].kept * scale;
        const Size whole = source.pictures[index].size * scale;
        nlohmann::ordered_json record{{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
        // Equal sizes mean that nothing was trimmed, so the offsets would be zero and are left
        // out.
        if (kept.size() != whole) {
            record.update({{"sourceX", kept.x},
                           {"sourceY", kept.y},
                           {"sourceWidth", whole.width},
                           {"sourceHeight", whole.height}});
        }
        records.push_back(record);
        // Frames are numbered from 1, in the order of the pictures.
        numbers[source.pictures[index].name] = index + 1;
    }
    const nlohmann::ordered_json record{
        {"frames", records}, {"sheetContentWidth", sheet.width * scale}, {"sheetContentHeight", sheet.height * scale}};
    return nlohmann::ordered_json{{"sheet", record}, {"frameIndex", numbers}}.dump(1);
}

// `full` must be at full scale; its sides are then multiples of 4, and halving twice loses no row
// or column.
void saveAtAllScales(const Bitmap& full, const fs::path& stem) {
    const auto file = [&](const Scale& scale) { return stem.string() + scale.suffix + ".png"; };
    const Bitmap half = full.halved();
    full.save(file(scales[0]));
    half.save(file(scales[1]));
    half.halved().save(file(scales[2]));
}

void writeSheet(const Source& source, const std::vector<Bitmap>& rendered, const fs::path& stem) {
    std::vector<Frame> frames(rendered.size());
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // The kept parts must all be known before the layout, which goes by their sizes.
        frames[index].kept = keptPart(source.pictures[index], rendered[index], source.padded);
    }
    // One point on each side, which makes 4, 2 and 1 pixels at the three scales.
    const int padding = source.padded ? 1 : 0;
    const Layout layout = layOutFrames(source, frames, padding);

    Bitmap sheet(layout.size * fullScale);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Takes off the padding that `layOutFrames` added, so that the place matches the kept
        // part.
        frames[index].place = layout.places[index].grown(-padding);
        const Rect place = frames[index].place * fullScale;
        // Fills the padding with the frame's own edge pixels, so that halving the sheet or
        // smoothing it mixes in no neighbour.
        sheet.paste(rendered[index], frames[index].kept * fullScale, place.x, place.y, padding * fullScale);
    }
    saveAtAllScales(sheet, stem);
    for (const Scale& scale : scales) {
        writeTextFile(stem.string() + scale.suffix + ".json", sheetData(source, frames, layout.size, scale.factor));
    }
}

}  // namespace

std::vector<std::string> outputsOf(const Source& source) {
    if (source.typeface) return {source.stem.string() + ".fnt", source.stem.string() + ".png"};

    std::vector<std::string> files;
    for (const Scale& scale : scales) {
        if (source.isSheet) {
            files.push_back(source.stem.string() + scale.suffix + ".png");
            files.push_back(source.stem.string() + scale.suffix + ".json");
            continue;
        }
        for (const Picture& picture : source.pictures) {
            // A picture that is not wanted at all scales is written once, and the scale of factor
            // 1 is the one with no suffix.
            if (!picture.allScales && scale.factor != 1) continue;
            files.push_back((source.stem.parent_path() / picture.name).string() + scale.suffix + ".png");
        }
    }
    return files;
}

std::vector<Bitmap> renderPictures(const Source& source, std::size_t jobs) {
    // Sized beforehand, so that each job writes to an element of its own and the vector never
    // moves.
    std::vector<Bitmap> rendered(source.pictures.size());
    parallelFor(rendered.size(), jobs, [&](std::size_t index) {
        const Picture& picture = source.pictures[index];
        inFrame(picture.name, [&] {
            // Whatever is halved later has to start at full scale; other pictures are drawn at
            // their own zoom.
            const int scale = source.isSheet || picture.allScales ? fullScale : picture.zoom;
            rendered[index] = Bitmap::render(picture.svg, picture.size * scale);
            // Stops a blank picture here, where the message can name its frame.
            if (!rendered[index].inkBounds()) throw Error("nothing is drawn in it");
        });
    });
    return rendered;
}

void writeOutputs(const Source& source, const std::vector<Bitmap>& rendered, const fs::path& resources) {
    const fs::path folder = resources / source.stem.parent_path();
    // A stem may lie in a subfolder, which has to exist before any file is written to it.
    fs::create_directories(folder);
    if (source.typeface) return writeBitmapFont(*source.typeface, resources / source.stem);
    if (source.isSheet) return writeSheet(source, rendered, resources / source.stem);

    for (std::size_t index = 0; index < rendered.size(); ++index) {
        const Picture& picture = source.pictures[index];
        if (picture.allScales) {
            saveAtAllScales(rendered[index], folder / picture.name);
        } else {
            rendered[index].save(folder / (picture.name + ".png"));
        }
    }
}

}  // namespace packer
