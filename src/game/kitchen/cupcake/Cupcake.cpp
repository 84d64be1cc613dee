/*
 * Builds a cupcake from layered pictures and changes it stage by stage. Liquid dough goes into the
 * dough layer, baked dough fades in as the liquid fades out, and the front layer carries the paper
 * and its optional print. The frosting canvas is redrawn from its saved file, on request or when
 * the game resumes.
 */
#include "game/kitchen/cupcake/Cupcake.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/waffle/CanvasFiles.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

Ref<Image> newCupcakePart(const std::string& frame, std::optional<Color> color = {}) {
    return QBStyle::newImage({.sheet = sheets::cupcake, .name = frame, .color = color});
}

}  // namespace

Cupcake::Cupcake() : frostingSnapshot(emplace<Canvas>(screen().size(), Canvas::Mode::discard)) {
    backLayer->insert(newCupcakePart("mold0"));
    paper_ = frontLayer->add(newCupcakePart("mold1"));
}

void Cupcake::applyBgOnWaffle(Group& group, double scale) const {
    constexpr double tileSide = 128;
    const auto tiles = group.emplace<Rect>(Point{}, screen().size());
    ImageFill& fill = tiles->fill.emplace(gameResourcesFolder + bg_.name + "-sheet.png", repeating);
    // The scale is the tile's share of the rectangle: a screen 1024 wide gives 128 / 1024 = 0.125,
    // which is eight tiles across.
    fill.scaleX = tileSide / tiles->width();
    fill.scaleY = tileSide / tiles->height();
    tiles->setScale(scale);
}

void Cupcake::changePattern(const std::string& pattern, Color color) {
    removeAndReset(pattern_);
    if (pattern.empty()) return paper_->setFillColor(color);

    // The first digit alone picks the sheet, so a name such as "dots12" is looked up in
    // ScreenGame/Pattern1. A name without a digit fails, and by then the old pattern is already
    // gone.
    const std::size_t digit = pattern.find_first_of("0123456789");
    expect(digit != std::string::npos, "ERROR : Cupcake : changePattern - '{}' names no sheet", pattern);
    const auto sheet = sheets::named(fmt::format("ScreenGame/Pattern{}", pattern[digit]));
    pattern_ = frontLayer->add(QBStyle::newImage({.sheet = sheet, .name = pattern, .color = color}));
    paper_->setFillColor({});
}

Ref<Image> Cupcake::startFilling(Color color) {
    dough_ = doughLayer->add(
        QBStyle::newImage({.sheet = sheets::molds, .name = "dough_liquid", .color = color.withAlpha(1)}));
    dough_->setScale(0.1);
    return dough_;
}

void Cupcake::bakeDough(Color tintBaked, Millis bakingTime) {
    const auto baked = doughLayer->add(newCupcakePart("dough_baked", tintBaked));
    baked->alpha = 0;
    startTransition("bakingDough", baked, {.alpha = 1, .time = bakingTime});
    // The baked picture appears even if nothing was poured. Otherwise dough_ keeps pointing at the
    // fading liquid until its transition ends.
    if (!dough_) return;
    startTransition("RemovingDough", dough_,
                    {.alpha = 0, .time = bakingTime, .onComplete = [this] { removeAndReset(dough_); }});
}

Cupcake& Cupcake::get() {
    setScale(1);
    plate = newCupcakePart("plate");
    backLayer->insert(1, plate);
    return *this;
}

void Cupcake::restoreSnapshot() { restoreCanvas(*frostingSnapshot, frostingFile, {0, -15}); }

void Cupcake::activateSnapshotRestore() {
    // A second call while the listener is set changes nothing, so the frosting is not redrawn
    // twice for one return.
    if (!restoreListener_) restoreListener_ = whenResumed(*this, [this] { restoreSnapshot(); });
}

}  // namespace mellotop
