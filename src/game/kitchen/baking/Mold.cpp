/*
 * Builds the waffle iron from sheet pictures and plays its lid. changeMold lays down a new lid,
 * grill, pan and light for a shape; the oil, batter and waffle groups are added over them later.
 * Both lid calls go through playLid, and from then on the lid sprite's own events call placeLid,
 * which moves and restacks the lid as the frames change. The current shape picks the pictures and
 * masks, so it must be settled before batter or a waffle is laid in.
 */
#include "game/kitchen/baking/Mold.hpp"

#include "engine/display/CachedGroup.hpp"
#include "engine/display/Mask.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/core/display/SheetImages.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr double openLidY = -225;
constexpr double closedLidY = -80;
constexpr const char* closingSequence = "kCoverSequence";
constexpr const char* openingSequence = "kOpenSequence";

/// Pans of a family share a sheet and a grill.
struct MoldFamily {
    SheetReference sheet;
    std::string grill;
};

// Shapes without a case of their own, the star among them, use the square sheet and its grill.
MoldFamily familyOf(MoldShape shape) {
    switch (shape) {
        case MoldShape::kRound:
        case MoldShape::kHeart:
        case MoldShape::kHexagon: return {sheets::named("ScreenGame/MoldsRound"), "mold_bottom2"};
        case MoldShape::kRectangle: return {sheets::named("ScreenGame/MoldsRectangle"), "mold_bottom3"};
        default: return {sheets::named("ScreenGame/MoldsSquare"), "mold_bottom1"};
    }
}

// The loop count of 1 lets the sequence halt on its last frame, which is what leaves the lid open
// or shut.
SpriteSequence playedOnce(std::string name, const SheetReference& sheet, const std::vector<std::string>& frames,
                          Millis time) {
    return {std::move(name), frameIndexesFromImageSheetByName(sheet.sheetInfo, frames), time, 1};
}

}  // namespace

// Replaces only the four fixed parts. Oil, batter and a baked waffle are not touched here.
void Mold::changeMold(MoldShape shape) {
    shape_ = shape;
    // The earlier parts go last, so that a sheet that both use is not loaded again.
    const Ref<DisplayObject> earlierParts[] = {coverSprite_, grillImage_, moldImage_, buttonSprite_};
    addPan();
    addLight();
    for (const auto& part : earlierParts) {
        // On the first call, from the constructor, there are no earlier parts yet.
        if (part) part->removeSelf();
    }
    // Measured while the new lid is up at openLidY, so the anchor is the middle of the open iron
    // and stays there when the lid comes down.
    const double top = coverSprite_->y - coverSprite_->height() / 2;
    const double bottom = grillImage_->y + grillImage_->height() / 2;
    center_ = {0, (top + bottom) / 2};
}

void Mold::addPan() {
    const MoldFamily family = familyOf(shape_);
    const SheetReference& sheet = family.sheet;
    // The open and half-open lids have a picture for each shape; the closed one is shared by all
    // pans of the sheet.
    const std::string open = "mold_" + moldId(shape_) + "_cover1";
    const std::string halfOpen = "mold_" + moldId(shape_) + "_cover2";
    const std::string closed = "mold_cover3";
    coverSprite_ = add(newSprite(sheet.load(), {playedOnce(closingSequence, sheet, {open, halfOpen, closed}, 500ms),
                                                playedOnce(openingSequence, sheet, {closed, halfOpen, open}, 500ms)}));
    coverSprite_->y = openLidY;
    coverSprite_->addEventListener<SpriteEvent>(*this, [this](const SpriteEvent&) { placeLid(); });

    grillImage_ = add(QBStyle::newImage({sheet, family.grill}));
    grillImage_->y = 30;
    moldImage_ = add(QBStyle::newImage({sheet, "mold_" + moldNameKey(shape_)}));
    moldImage_->y = -20;
}

// The light's pictures lie in the square sheet, whatever the pan. Must follow addPan, since the
// height is taken from the pan: -20 + 95 = 75.
void Mold::addLight() {
    const SheetReference sheet = familyOf(MoldShape::kSquare).sheet;
    buttonSprite_ = add(newSprite(sheet.load(), {playedOnce("kShutDown", sheet, {"mold_button1"}, 100ms),
                                                 playedOnce("kPluggedOn", sheet, {"mold_button2"}, 100ms),
                                                 playedOnce("kDone", sheet, {"mold_button3"}, 100ms)}));
    buttonSprite_->y = moldImage_->y + 95;
}

void Mold::coverSpritePlay() { playLid(closingSequence); }

void Mold::spriteOpenGrill() { playLid(openingSequence); }

void Mold::playLid(std::string_view sequence) {
    coverSprite_->setSequence(sequence);
    coverSprite_->play();
    placeLid();
}

// The picture of the closed lid fits only down on the pan, and the other two only up on the hinge. A lid that has
// come down stays in front, also once it opens, and the baked waffle goes on top of it.
void Mold::placeLid() {
    // Opening plays closed, half open, open: frame 1 moves nothing, and from frame 2 the lid is at
    // -225 and the waffle shows. Closing leaves the lid up until frame 3 of 3, then drops it to
    // -80.
    if (coverSprite_->sequence() == openingSequence) {
        if (coverSprite_->frame() < 2) return;
        coverSprite_->y = openLidY;
        if (bakedImage_) bakedImage_->isVisible = true;
    } else if (coverSprite_->frame() == coverSprite_->numFrames()) {
        coverSprite_->y = closedLidY;
        coverSprite_->toFront();
    }
}

void Mold::showLight(std::string_view sequence) {
    buttonSprite_->setSequence(sequence);
    buttonSprite_->play();
}

Group& Mold::brushGroup() {
    if (!brushGroup_) brushGroup_ = emplace<CachedGroup>();
    return *brushGroup_;
}

// Clears the old group first, so that the iron holds at most one.
Ref<Group> Mold::newDoughGroup() {
    removeDough();
    doughGroup_ = emplace<Group>();
    doughGroup_->y = -22;
    doughGroup_->mask = newMask(generalResourcesFolder + "mold_" + moldNameKey(shape_) + "_mask.png");
    doughGroup_->maskY = -1;
    return doughGroup_;
}

// The waffle is revealed by placeLid while the lid opens, so this has to be called before
// spriteOpenGrill.
void Mold::bakeDough(Color tintBaked) {
    removeAndReset(bakedImage_);
    bakedImage_ = add(QBStyle::newImage({sheets::doughBaked, "waffle_" + moldNameKey(shape_)}));
    bakedImage_->setFillColor(tintBaked);
    bakedImage_->y = -25;
    bakedImage_->isVisible = false;
}

}  // namespace mellotop
