/*
 * Builds the waffle as one display group: a plate at the back, up to three layers, then a cover
 * and decorations. `numLayers_` drives the geometry, since `stackHeight` turns it into the height
 * at which a new layer lands and a cover is laid. Glaze, filling and icing canvases are children
 * of their layers and so move and vanish with them. The canvases are written to numbered files,
 * from which a resume listener can repaint them.
 */
#include "game/kitchen/waffle/Waffle.hpp"

#include "engine/files/Files.hpp"
#include "engine/render/Graphics.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/GameConstants.hpp"
#include "game/kitchen/waffle/CanvasFiles.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr double firstLayerY = -18;
constexpr double lowestCoverY = -20;

// File numbers count from 1, so canvas 0 is kept in icingSnapshot1.png.
std::string icingFile(std::size_t layerIndex) { return fmt::format("icingSnapshot{}.png", layerIndex + 1); }

}  // namespace

Waffle::Waffle(MoldShape shape, Ingredient doughFlavour)
    : GameObject(GameConstants::kGameObjectNotifications),
      shape(shape),
      shapeName(moldNameKey(shape)),
      doughFlavour(doughFlavour) {
    layers_[0] = addLayer();
    setPosition(screen().center() + Point{0, 150});
}

void Waffle::createBase() {
    if (base_) return;
    changeBase("default");
    base_->y = screen().screenBottom + base_->height();
    transitionTo(base_, {.y = 0, .time = 800ms});
    // The first layer was created at y 0 and rises to its place on the plate in the same 800 ms.
    transitionTo(layers_[0], {.y = firstLayerY, .time = 800ms});
}

void Waffle::changeBase(const std::string& name) {
    removeAndReset(base_);
    base_ = QBStyle::newImage({.sheet = sheets::named("Bases/" + name), .name = "base_" + name});
    // Position 1 is the back of the group, which keeps a plate that is changed late beneath the
    // layers.
    insert(1, base_);
}

void Waffle::removeSubLayers() {
    numLayers_ = 1;
    removeAndReset(layers_[1]);
    removeAndReset(layers_[2]);
}

void Waffle::createSecondLayer(bool onlySecond) {
    // The third layer must go first, because `dropLayer` then sets the count to two.
    if (onlySecond) removeAndReset(layers_[2]);
    dropLayer(1);
}

void Waffle::createThirdLayer() { dropLayer(2); }

void Waffle::dropLayer(std::size_t index) {
    // The count is set before the landing height is worked out from it. For index 2 it becomes 3,
    // `stackHeight` gives 2 * 40 = 80, and the layer lands at -18 - 80 = -98.
    numLayers_ = static_cast<int>(index) + 1;
    Ref<Group>& layer = layers_[index];
    if (layer) return;
    layer = addLayer();
    // A whole screen height up, so that the layer falls in from above the view.
    layer->y = -screen().screenHeight - 30;
    transitionTo(layer, {.y = firstLayerY - stackHeight(), .time = 500ms, .onComplete = [] {
                             qbAudio().playSound(sounds::kSFXWaffleLayerFall);
                         }});
}

Ref<Group> Waffle::addLayer() {
    auto layer = emplace<Group>();
    layer->insert(QBStyle::newImage({.sheet = sheets::waffle,
                                     .name = "waffle_" + shapeName,
                                     .color = ingredientManager().getIngredientTintBaked(doughFlavour)}));
    return layer;
}

std::vector<Ref<Group>> Waffle::layers() const {
    std::vector present(layers_.begin(), layers_.end());
    // Layers that have not been dropped are null in the array; callers get a list without gaps.
    std::erase(present, nullptr);
    return present;
}

void Waffle::changeCover(Ingredient topping) {
    const auto& cover = ingredientManager().getIngredientCover(topping);
    expect(cover, "ERROR : Waffle : changeCover - {} is no topping", ingredientId(topping));
    const auto lay = [this](const std::string& frame, std::optional<Color> color) {
        auto image = add(QBStyle::newImage({.sheet = sheets::covers, .name = frame, .color = color}));
        // With two layers the cover lies at -20 - 40 = -60. The height is taken once, so a layer
        // dropped later does not lift a cover that is already there.
        image->y = lowestCoverY - stackHeight();
        return image;
    };
    // Both images go, since the new cover may be an untinted one, which sets no shine and would
    // otherwise keep the old.
    removeAndReset(coverImage_);
    removeAndReset(coverImageShine_);
    fillingFlavour_ = topping;
    // A tinted cover has art for each mold shape and an untinted shine above it; the other kind
    // uses one picture for all shapes.
    if (cover->receiveTint) {
        coverImage_ = lay(cover->coverName + shapeName, cover->tint);
        coverImageShine_ = lay(cover->coverName + "shine_" + shapeName, {});
    } else {
        coverImage_ = lay(cover->coverName, {});
    }
}

std::vector<Ref<DisplayObject>> Waffle::edibleParts() const {
    std::vector<Ref<DisplayObject>> parts(layers_.begin(), layers_.end());
    // The order matches the stacking: layers, cover, shine, decorations. Parts that do not exist
    // are dropped below.
    parts.insert(parts.end(), {coverImage_, coverImageShine_, toppingGroup_});
    std::erase(parts, nullptr);
    return parts;
}

void Waffle::addOverlays() {
    const auto sheet = SheetReference::named(GameConstants::waffleShapesFolder + shapeName + "-sheet");
    for (const auto& layer : layers()) {
        const auto overlay =
            layer->add(QBStyle::newImage({.sheet = sheet, .name = "icing_" + shapeName + "2_overlay"}));
        overlay->y = -18;
        overlay->alpha = 0;
        transitionTo(overlay, {.alpha = 1, .time = 600ms});
        overlays_.push_back(overlay);
    }
}

void Waffle::removeOverlays() {
    // The list is emptied as it is read, so a second call finds nothing to remove.
    for (const auto& overlay : std::exchange(overlays_, {})) overlay->removeSelf();
}

void Waffle::createFirstFilling(double opacity) {
    expect(fillingFlavour_, "ERROR : Waffle : createFirstFilling - no topping has been chosen");
    const auto filling = layers_[0]->add(QBStyle::newImage({
        .name = resourcesFolder + "Fillings/waffle_filling" + shapeName + ".png",
        .width = 247,
        .height = 156,
        .color = ingredientManager().getIngredientTint(*fillingFlavour_),
    }));
    // At the default opacity of 0 the filling is present but not seen.
    filling->alpha = opacity;
}

void Waffle::createSnapshots() {
    // Canvases are made once, for the layers present at that moment. A layer dropped afterwards
    // gets none, so the stack must be complete before the first call.
    if (!snapshots_.empty()) return;
    for (const auto& layer : layers()) {
        snapshots_.push_back(layer->emplace<Canvas>(screen().size(), Canvas::Mode::discard));
        snapshots_.back()->y = -16;
    }
}

// An index without a canvas throws, by way of `at`.
void Waffle::saveSnapshot(std::size_t index) const { saveImage(*snapshots_.at(index), icingFile(index)); }

void Waffle::deleteSavedSnapshots() const {
    // Counts layers and not canvases, so it also works before `createSnapshots`.
    for (std::size_t i = 0; i < layers().size(); ++i) files().remove(icingFile(i), Directory::temporary);
}

void Waffle::restoreSnapshot() {
    // The lowest canvas reaches beyond the bottom of the screen, so its file holds only its upper part.
    for (std::size_t i = 0; i < snapshots_.size(); ++i) {
        restoreCanvas(*snapshots_[i], icingFile(i), {0, i == 0 ? -63.0 : 0.0});
    }
}

void Waffle::activateSnapshotRestore() {
    // A repeated call keeps the listener that is there, so that one resume does not repaint twice.
    if (!restoreListener_) restoreListener_ = whenResumed(*this, [this] { restoreSnapshot(); });
}

void Waffle::leave(const Group& holder) {
    // Does nothing if the waffle has already moved elsewhere. A holder without a parent offers no
    // place to move to, so the waffle is only detached; otherwise it takes the holder's position,
    // which pushes the holder one place up.
    if (parent() != &holder) return;
    if (!holder.parent()) return detach();
    holder.parent()->insert(holder.parent()->positionOf(holder), shared_from_this());
}

}  // namespace mellotop
