/*
 * Builds images and sprites from packed sheets. Sheets are loaded through a cache keyed by path,
 * and a frame given by name is turned into a number before a SheetImage is made. The background
 * helpers then scale the result to cover the current screen. Missing frames come back as null, so
 * each step that touches a new image checks it first.
 */
#include "qbkitlibrary/core/display/SheetImages.hpp"

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"
#include "qbkitlibrary/core/tables/WeakTables.hpp"

namespace qb {
namespace {

struct ImageSheetCache : WeakTable<std::string, ImageSheet> {};

/// 0, which no frame has, for an unknown name.
int frameNumberIn(const SheetData& data, FrameId frame) {
    // A number passes through unchecked here; the lookup in the sheet's data decides later whether
    // such a frame exists.
    const auto* name = std::get_if<std::string_view>(&frame);
    return name ? data.getFrameIndex(*name).value_or(0) : std::get<int>(frame);
}

double scaleToCoverScreen(double width, double height) {
    // A 512 by 384 picture on a 320 by 480 screen gets 1.25, which makes it 640 by 480: the height
    // fits and the sides overhang.
    return fillProportion(screen().screenWidth, screen().screenHeight, width, height);
}

}  // namespace

void SheetImage::setWidth(double width) {
    warnIfTrimmed("width");
    Image::setWidth(width);
}

void SheetImage::setHeight(double height) {
    warnIfTrimmed("height");
    Image::setHeight(height);
}

void SheetImage::warnIfTrimmed(std::string_view key) const {
    // This only prints; the setters go on to resize the image. A frame with a `source` counts as
    // trimmed, and images that measure as trimmed are exempt.
    if (sheetFrame().source && !measuresTrimmed) print("WARNING: Setting {} on a trimmed image.", key);
}

Ref<ImageSheet> newImageSheet(const std::string& imageSheetPath, const SheetInfo& sheetInfo) {
    auto& cache = require<ImageSheetCache>();
    // A hit returns before `sheetInfo` is looked at, so the sheet keeps the data it was first
    // loaded with.
    if (auto shared = cache.find(imageSheetPath)) return shared;

    auto sheet = ImageSheet::load(imageSheetPath, *sheetInfo);
    expect(sheet, "ERROR : QBUtil : newImageSheet - imageSheet could not be created");
    cache.set(imageSheetPath, sheet);
    return sheet;
}

Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, const SheetInfo& sheetInfo, FrameId frame,
                                    bool useHostkitMetatable) {
    // The name is looked up in the data passed in, which may differ from the data of a shared
    // sheet. The number it gives is then used on the sheet itself.
    return imageFromImageSheet(imageSheet, frameNumberIn(*sheetInfo, frame), useHostkitMetatable);
}

Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, int frameIndex, bool useHostkitMetatable) {
    auto image = imageFromImageSheet(imageSheet, frameIndex);
    if (image) image->measuresTrimmed = useHostkitMetatable;
    return image;
}

Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, FrameId frame) {
    expect(imageSheet, "ERROR : QBUtil : imageFromImageSheet - missing input ");
    const int number = frameNumberIn(imageSheet->data(), frame);
    // An unknown name arrives as 0 and so ends in null, like a number that the sheet does not
    // have.
    return imageSheet->data().frame(number) ? make<SheetImage>(imageSheet, number) : nullptr;
}

Ref<SheetImage> bgImageFromImageSheet(const Ref<ImageSheet>& imageSheet, const SheetInfo& sheetInfo, FrameId frame) {
    auto image = imageFromImageSheet(imageSheet, sheetInfo, frame);
    if (image) image->setScale(scaleToCoverScreen(image->width(), image->height()));
    return image;
}

Ref<Image> bgImageFromImageName(std::string_view imageName) {
    const auto [width, height] = require<BackgroundContent>();
    const double scale = scaleToCoverScreen(width, height);
    // The size comes from BackgroundContent and not from the file, so a file of other proportions
    // is stretched to it.
    auto image = newImageRect(imageName, {width * scale, height * scale});
    if (image) image->setPosition(screen().center());
    return image;
}

Ref<Sprite> newSprite(Ref<ImageSheet> imageSheet, std::vector<SpriteSequence> sequenceData) {
    return make<Sprite>(std::move(imageSheet), std::move(sequenceData));
}

void addSelfRemoveToSprite(Sprite& sprite, SpriteEvent::Phase eventPhase, std::function<void()> callback) {
    sprite.addEventListener<SpriteEvent>(sprite,
                                         [eventPhase, callback = std::move(callback)](const SpriteEvent& event) {
                                             // The callback comes before the removal, so it still
                                             // runs for the event that removes the sprite. It is
                                             // not limited to `eventPhase`.
                                             if (callback) callback();
                                             if (event.phase == eventPhase) event.target->removeSelf();
                                         });
}

void addSelfRemoveToSprite(Sprite& sprite, std::function<void()> callback) {
    addSelfRemoveToSprite(sprite, SpriteEvent::Phase::loop, std::move(callback));
}

}  // namespace qb
