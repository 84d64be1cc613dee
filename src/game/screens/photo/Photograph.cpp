/*
 * Dresses a group for a picture, saves it to a file and undresses it again. The backdrop goes in
 * at the bottom and the watermark on top, and both are removed whether or not the saving worked.
 */
#include "game/screens/photo/Photograph.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "engine/render/Graphics.hpp"
#include "game/config/Sheets.hpp"
#include "game/screens/PhotoSubject.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {
namespace {

Ref<Group> newPhotoBackdrop() {
    auto backdrop = newGroup();
    backdrop->emplace<Rect>(screen().bounds());
    const auto frame = backdrop->add(QBStyle::newImage({.sheet = sheets::photo, .name = "photoframe"}));
    frame->setPosition(screen().center());
    // Each axis is scaled by itself, so the frame fills the screen even if its shape differs: 320
    // wide on a screen of 360 gives 1.125.
    frame->xScale = screen().screenWidth / frame->width();
    frame->yScale = screen().screenHeight / frame->height();
    return backdrop;
}

}  // namespace

std::optional<FileRef> takePhotograph(Group& subject) {
    const auto backdrop = newPhotoBackdrop();
    subject.insert(1, backdrop);
    // What the subject adds to this group lies inside the backdrop, so it is removed along with
    // it.
    const auto background = backdrop->emplace<Group>();
    background->setPosition(screen().center());
    if (auto* posing = dynamic_cast<PhotoSubject*>(&subject)) posing->onEntryPhotoScreen(*background);

    const auto watermark = subject.add(QBStyle::newImage({.sheet = sheets::photo, .name = "photowatermark"}));
    placeOnScreen(*watermark, ReferencePoint::bottomRight, {15, 15});

    const FileRef file{"photo.jpg", Directory::temporary};
    const bool isTaken = saveImage(subject, file.filename, file.baseDir);
    backdrop->removeSelf();
    watermark->removeSelf();
    return isTaken ? std::optional(file) : std::nullopt;
}

}  // namespace mellotop
