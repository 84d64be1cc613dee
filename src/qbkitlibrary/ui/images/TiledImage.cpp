/*
 * Repeats a picture over an area in two ways: as separate objects, or as the repeating fill of one
 * rectangle. TiledImage builds lines of tiles with layOutRun and, for a block, uses the same
 * function again to stack whole rows. Each tile is also kept in images_, through which tinting and
 * the playback calls of TiledSprite reach it. newTiledTexturedImage works without tiles and
 * computes only the scale of the fill.
 */
#include "qbkitlibrary/ui/images/TiledImage.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {
namespace {

// What the parameters ask for in one direction.
struct TileRun {
    Axis axis;
    // A length of 0 sets no goal, and neither does a count of 0; where both are set, the run goes
    // on until both are met.
    double length;
    int count;
    double offset;
    bool isMirrored;
    bool keepsScale;

    static TileRun of(Axis axis, const TiledImageParams& params) {
        const Tiling& tiling = params.tiling;
        if (axis == Axis::horizontal) {
            return {axis,
                    params.width,
                    tiling.horizontalTiles,
                    tiling.tileOffsetX,
                    tiling.mirrorHorizontally,
                    tiling.constrainScale};
        }
        return {axis,
                params.height,
                tiling.verticalTiles,
                tiling.tileOffsetY,
                tiling.mirrorVertically,
                tiling.constrainScale};
    }

    // A direction that is not wanted adds no repetition to the other one.
    bool isWanted() const { return length > 0 || count > 0; }
};

// Lines up tiles, or rows of them, until both the length and the count are reached.
Ref<Group> layOutRun(const TileRun& run, std::string_view whenStuck, const std::function<Ref<DisplayObject>()>& build) {
    const bool isRow = run.axis == Axis::horizontal;
    auto line = std::make_shared<Group>();
    double reached = 0;
    // With tiles of 40, no offset and a length of 100, reached goes 40, 80, 120, so three tiles
    // are made. A count of 5 would carry on to 200.
    for (int count = 0; reached < run.length || count < run.count; ++count) {
        const auto piece = line->add(build());
        piece->setPosition(stepAlong(run.axis, reached));
        // Counting starts at 0, so the first tile stays as it is and the second is flipped.
        if (run.isMirrored && count % 2 == 1) (isRow ? piece->xScale : piece->yScale) *= -1;
        const double advance = along(run.axis, piece->contentBounds().size()) + run.offset;
        // A negative offset as large as the tile would stop the run from advancing, and the loop
        // would never end.
        expect(advance > 0, "ERROR: Style : {} is negative", whenStuck);
        reached += advance;
    }
    // The last tile may overshoot, so the line is squeezed as a whole: the 120 of three such tiles
    // become 100. A run set by its count alone has no length to fit.
    if (!run.keepsScale && run.length > 0) isRow ? line->setWidth(run.length) : line->setHeight(run.length);
    return line;
}

TiledImageParams spriteTiles(const TiledSpriteParams& params) {
    // The reference to params is good for as long as the builder is needed, because the tiles are
    // all made within the TiledImage constructor.
    const auto newTile = [&params] {
        auto tile = make<Sprite>(params.imageSheet, params.sequenceData);
        if (!params.sequenceName.empty()) tile->setSequence(params.sequenceName);
        return tile;
    };
    return {.image = {.builder = newTile},
            .width = params.width,
            .height = params.height,
            .tiling = {.tileOffsetX = params.tileOffsetX, .tileOffsetY = params.tileOffsetY}};
}

}  // namespace

TiledImage::TiledImage(const TiledImageParams& params) {
    // Tiles run on from 0 in one direction, so the group has to be anchored as a whole to be
    // centred on its position.
    anchorChildren = true;
    const TileRun down = TileRun::of(Axis::vertical, params);
    if (!TileRun::of(Axis::horizontal, params).isWanted()) {
        insert(newLine(Axis::vertical, params));
    } else if (!down.isWanted()) {
        insert(newLine(Axis::horizontal, params));
    } else {
        // Each call makes a fresh row, already fitted to the width; images_ therefore fills row by
        // row from the first. Vertical mirroring then flips entire rows.
        const auto newRow = [&] { return newLine(Axis::horizontal, params); };
        insert(layOutRun(down, "addNewBlock - tileOffsetY + line height", newRow));
    }
}

void TiledImage::setFillColor(Color color) {
    Colorable::setFillColor(color);
    for (const auto& image : images_) {
        // A builder can supply objects that have no colour, and these are passed over.
        if (auto* tile = dynamic_cast<Colorable*>(image.get())) tile->setFillColor(color);
    }
}

Ref<Group> TiledImage::newLine(Axis axis, const TiledImageParams& params) {
    const bool isRow = axis == Axis::horizontal;
    const std::string operation = isRow ? "addNewHorizontalLine" : "addNewVerticalLine";
    const std::string whenInvalid = "ERROR : Style : " + operation + " - invalid tile image";
    const std::string whenStuck = operation + (isRow ? " - tileOffsetX + tile width" : " - tileOffsetY + tile height");
    return layOutRun(TileRun::of(axis, params), whenStuck, [&] {
        // The same tile goes into images_ and, as the return value, into the line.
        return images_.emplace_back(
            QBStyle::explainingFailure(whenInvalid, [&] { return QBStyle::newPicture(params.image); }));
    });
}

TiledSprite::TiledSprite(const TiledSpriteParams& params) : TiledImage(spriteTiles(params)) {}

void TiledSprite::play() {
    // The cast to a reference would throw for anything but a sprite; it holds because spriteTiles
    // supplies the only builder.
    for (const auto& tile : images()) dynamic_cast<Sprite&>(*tile).play();
}

void TiledSprite::pause() {
    for (const auto& tile : images()) dynamic_cast<Sprite&>(*tile).pause();
}

void TiledSprite::setSequence(std::string_view name) {
    for (const auto& tile : images()) dynamic_cast<Sprite&>(*tile).setSequence(name);
}

Ref<Rect> QBStyle::newTiledTexturedImage(const TexturedImageParams& params) {
    const ImageReference& image = params.image;
    const TextureWraps wrap{params.texturing.xTextureWrapMode, params.texturing.yTextureWrapMode};
    std::optional<ImageFill> fill;
    // Known only for a frame of a sheet; a file has no size to fall back on.
    std::optional<Size> natural;
    if (image.sheet) {
        const auto sheet = image.sheet.load();
        const auto frame = findFrame(sheet->data(), image.name);
        expect(frame, "ERROR : QBStyle : newTiledTexturedImage - cant find image {}", toText(image.name));
        fill.emplace(*sheet, *frame, wrap);
        natural = sheet->frame(*frame).fullSize();
    } else {
        fill.emplace(toText(image.name), wrap);
    }

    // Without a natural size both measures must be given; with one, each missing measure is
    // replaced separately.
    const auto sizeFrom = [&](std::optional<double> width, std::optional<double> height, std::string_view fields) {
        expect(natural || (width && height), "ERROR : QBStyle : newTiledTexturedImage - missing {} fields", fields);
        return Size{width ? *width : natural->width, height ? *height : natural->height};
    };
    const Size size = sizeFrom(params.width, params.height, "width or height");
    const Size tile = sizeFrom(params.texturing.tileWidth, params.texturing.tileHeight, "tileWidth or tileHeight");
    fill->rotation = image.rotation;
    // The fill's scale is the tile's share of the rectangle: a tile of 50 in a width of 200 gives
    // 0.25, or four repeats. A size of 0 keeps the default scale and avoids a division by zero.
    if (size.width > 0) fill->scaleX = tile.width / size.width;
    if (size.height > 0) fill->scaleY = tile.height / size.height;

    auto rectangle = make<Rect>(Point{}, size);
    rectangle->fill = std::move(fill);
    return rectangle;
}

}  // namespace qb
