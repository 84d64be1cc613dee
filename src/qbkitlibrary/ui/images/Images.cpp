/*
 * Makes display objects from image references. A builder takes precedence over everything else in
 * a reference; without one, loadImage picks between a sheet's frame and a file with a given size.
 * newImage adds colour and rotation to what loadImage gives, newPicture widens it to builders of
 * other objects, and newBackgroundImage scales a frame to the screen.
 */
#include "qbkitlibrary/ui/images/Images.hpp"

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/display/SheetImages.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"
#include "qbkitlibrary/ui/style/Localization.hpp"

namespace qb::QBStyle {
namespace {

Ref<Image> loadImage(const ImageReference& reference) {
    Ref<Image> image;
    if (reference.sheet) {
        const auto sheet = reference.sheet.load();
        const auto frame = findFrame(sheet->data(), reference.name);
        // A frame that the sheet lacks leaves the image null, which the check after the branches
        // reports by name.
        if (frame) image = imageFromImageSheet(sheet, *frame, reference.useHostkitMetatable);
    } else if (reference.width && reference.height) {
        image = newImageRect(toText(reference.name), {*reference.width, *reference.height});
    } else {
        print("WARNING : QBStyle : newImage - could not create image {}",
              reference ? '"' + toText(reference.name) + '"' : "nil");
        throw Error("ERROR : QBStyle : newImage - an image needs a sheet, or a width and a height");
    }
    expect(image, "ERROR : QBStyle : newImage - cant find image {}", toText(reference.name));
    return image;
}

}  // namespace

std::optional<Size> getImageSize(const ImageReference& reference) {
    if (reference.width && reference.height) return Size{*reference.width, *reference.height};
    const SheetReference& sheet = reference.sheet;
    // The data path is enough here, whereas loading the image itself needs the picture's path as
    // well.
    if (!sheet.loaded && sheet.sheetInfo.empty()) return std::nullopt;
    // The data alone will do, so the picture is not loaded.
    const SheetData& data = sheet.loaded ? sheet.loaded->data() : *SheetInfo(sheet.sheetInfo);
    const auto frame = findFrame(data, reference.name);
    return frame ? std::optional(data.frame(*frame)->fullSize()) : std::nullopt;
}

Ref<Image> newImage(const ImageReference& reference) {
    // A builder's image is returned untouched: the reference's colour, rotation and locale do not
    // apply to it. An object of another kind fails the cast and is an error.
    if (reference.builder) {
        auto image = std::dynamic_pointer_cast<Image>(reference.builder());
        expect(image, "ERROR : QBStyle : newImage - the builder gave no image; newPicture takes any object");
        return image;
    }
    // The locale's variant has to be chosen before loading, since it may name another file or
    // sheet.
    auto image = reference.localize ? loadImage(localized(reference)) : loadImage(reference);
    if (reference.color) image->setFillColor(*reference.color);
    image->rotation = reference.rotation;
    return image;
}

Ref<DisplayObject> newPicture(const ImageReference& reference) {
    if (!reference.builder) return newImage(reference);
    auto picture = reference.builder();
    expect(picture, "ERROR : QBStyle : newImage - the builder gave no object");
    return picture;
}

Ref<DisplayObject> newBackgroundImage(const ImageReference& reference) {
    if (reference.builder) return newPicture(reference);
    // Without a sheet the name is that of a picture file, and its size need not be given.
    if (!reference.sheet) return bgImageFromImageName(toText(reference.name));
    const auto image = loadImage(reference);
    const Size covered = screenAtLoad<DefaultStyleSheet>().size();
    // One scale serves both axes, so the frame keeps its proportions.
    image->setScale(fillProportion(covered.width, covered.height, image->width(), image->height()));
    return image;
}

}  // namespace qb::QBStyle
