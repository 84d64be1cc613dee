/*
 * Draws the bowl as a stack: a back picture, a rotating group with the contents, and a front
 * picture that does not turn. The rotation doubles as the progress counter, from which whisking
 * works out how to blend the layers. Spills and batters are addressed by their child index in one
 * group, and flavours lie in two groups above. The count must start from a rotation of 0.
 */
#include "game/kitchen/mixing/Recipient.hpp"

#include <cmath>

#include "game/catalogues/IngredientManager.hpp"
#include "game/kitchen/mixing/BaseIngredient.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

// Must divide `degreesPerStage` evenly, because `mix` recognises the end of a stage by a remainder
// of exactly 0.
constexpr double rotationSpeed = 2;  // Degrees for each move of the whisk.
constexpr double degreesPerStage = 180;
constexpr double degreesPerFlavour = 720;
constexpr int spillsLayer = 1;
constexpr int whiskedLayer = 5;

}  // namespace

Recipient::Recipient() {
    bottomImage_ = add(QBStyle::newImage({sheets::mixing, "bowlbottom"}));
    rotationGroup_ = emplace<Group>();
    contentsGroup_ = rotationGroup_->emplace<Group>();
    topContentsGroup_ = rotationGroup_->emplace<Group>();
    secondTopContentsGroup_ = rotationGroup_->emplace<Group>();
    // The spills come before the batters, so that they take index 1 and the batters 2 to 5.
    createIngredientsGroup();
    for (const char* batter : {"mix1", "mix2", "mix3", "mix4"}) addLayer(*contentsGroup_, batter);
    topImage_ = add(QBStyle::newImage({sheets::mixing, "bowltop"}));
}

// Also points the table at the new layers. The layer depends on the ingredient and not on the
// order of adding, so milk added after flour still lies beneath it.
void Recipient::createIngredientsGroup() {
    using enum BaseIngredientKey;
    const std::vector<BaseIngredientKey> bottomToTop[] = {
        {kEgg}, {kMilk, kCream}, {kFlour}, {kBakingPowder, kSugar}, {kSalt, kButter}};
    ingredientsGroup_ = newGroup();
    contentsGroup_->insert(spillsLayer, ingredientsGroup_);
    for (const auto& keys : bottomToTop) {
        const auto layer = ingredientsGroup_->emplace<Group>();
        for (const BaseIngredientKey key : keys) ingredientGroupTable_[key] = layer;
    }
}

void Recipient::addIngredient(BaseIngredient& ingredient) {
    const auto spill = ingredientGroupTable_.at(ingredient.name())->add(ingredient.getSpillImage());
    startTransition(spill, {.xScale = 1, .yScale = 1, .alpha = 1, .time = 500ms});
}

void Recipient::removeIngredients() {
    cancelAllTransitions();
    ingredientsGroup_->removeSelf();
    // An empty group has to return to index 1, or the batters would stay one index too low.
    createIngredientsGroup();
}

// Each half turn fades in the layer above the one reached. At 2 degrees a move, the 90th move
// gives 180: the index goes from 1 to 2 and the spills are hidden. The 360th gives 720 and index
// 5, which ends the whisking.
bool Recipient::mix() {
    const double angle = rotationGroup_->rotation += rotationSpeed;
    const double fraction = std::fmod(angle, degreesPerStage) / degreesPerStage;
    if (fraction == 0) ++bottomLayerIndex_;
    hideLayer(static_cast<int>(angle / degreesPerStage));
    setStageAlpha(bottomLayerIndex_ + 1, fraction);
    return bottomLayerIndex_ == whiskedLayer;
}

// Takes 360 moves from a rotation of 0, and halfway both layers stand at 0.5. Starting from the
// 720 degrees that `mix` ends with, the first move would already finish.
bool Recipient::mixFlavour() {
    const double fraction = (rotationGroup_->rotation += rotationSpeed) / degreesPerFlavour;
    if (const FlavourLayers& layers = second_.mixed ? second_ : first_; layers.mixed) {
        layers.mixed->alpha = fraction;
        if (layers.raw) layers.raw->alpha = 1 - fraction;
    }
    return fraction >= 1;
}

// A number outside 1 to 6 just hides the stage layers. Stages 2 and 3 drop both layers of the
// first flavour, stage 4 keeps the mixed one for whisking, and 5 and 6 drop those of the second
// flavour.
void Recipient::resetMixture(int stage) {
    resetRotation();
    for (int index = spillsLayer; index <= whiskedLayer; ++index) hideLayer(index);
    if (stage < 1 || stage > 6) return;

    const int shownLayer = stage <= 2 ? spillsLayer : whiskedLayer;
    setStageAlpha(shownLayer, 1);
    if (stage >= 5) {
        removeSecondFlavour();
        removeSecondMixedFlavour();
    } else if (stage >= 2) {
        bottomLayerIndex_ = shownLayer;
        removeFirstFlavour();
        if (stage != 4) removeFirstMixedFlavour();
    }
}

void Recipient::setStageAlpha(int index, double stageAlpha) {
    if (const auto layer = contentsGroup_->childAt(index)) layer->alpha = stageAlpha;
}

void Recipient::addFlavour(Ingredient key) { addRawFlavour(first_, *topContentsGroup_, key); }

void Recipient::addSecondFlavour(Ingredient key) { addRawFlavour(second_, *secondTopContentsGroup_, key); }

void Recipient::addFirstMixedFlavour(Ingredient key) {
    removeFirstMixedFlavour();
    first_.mixed = addMixedFlavour(key, false);
    firstFlavour = key;
}

void Recipient::addSecondMixedFlavour(Ingredient key) {
    removeSecondMixedFlavour();
    // Depends on the first flavour having been recorded before the second is prepared.
    const bool secondMix =
        firstFlavour && ingredientManager().getIngredientGroupType(*firstFlavour) == MixGroup::kGroupA;
    second_.mixed = addMixedFlavour(key, secondMix);
    secondFlavour = key;
}

Ref<Image> Recipient::addLayer(Group& contentGroup, const std::string& name, const SheetReference& sheet) {
    auto layer = contentGroup.add(QBStyle::newImage({sheet, name}));
    layer->alpha = 0;
    return layer;
}

void Recipient::addRawFlavour(FlavourLayers& layers, Group& contentGroup, Ingredient key) {
    const auto frame = ingredientManager().getIngredientRecipientImageData(key);
    expect(frame, "ERROR : Recipient : addFlavour - {} is no dough flavour", ingredientId(key));
    removeAndReset(layers.raw);
    layers.raw = contentGroup.add(QBStyle::newImage({sheets::ingredients, *frame}));
    if (layers.mixed) layers.mixed->toFront();
}

// A flavour outside group A that has a frame of its own shows that frame, and `secondMix` then
// plays no part. Any other flavour is a batter picture tinted in its colour.
Ref<Image> Recipient::addMixedFlavour(Ingredient key, bool secondMix) {
    const IngredientManager& catalogue = ingredientManager();
    const auto ownFrame = catalogue.getIngredientMixImageData(key);
    if (ownFrame && catalogue.getIngredientGroupType(key) != MixGroup::kGroupA) {
        return addLayer(*secondTopContentsGroup_, *ownFrame, sheets::ingredients);
    }
    auto layer = addLayer(*topContentsGroup_, secondMix ? "mixture_base2" : "mix4");
    layer->setFillColor(catalogue.getIngredientTint(key));
    return layer;
}

}  // namespace mellotop
