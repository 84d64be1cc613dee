#pragma once

#include <map>
#include <optional>

#include "engine/display/Image.hpp"
#include "game/catalogues/Ingredient.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace mellotop {

class BaseIngredient;
enum class BaseIngredientKey;

/// The mixing bowl, centred on its position. It shows the batter at each of its stages, and holds the chosen flavour.
class Recipient : public Group, public TransitionControls {
public:
    Recipient();

    /// The flavours that were added last; removing their layers leaves them.
    std::optional<Ingredient> firstFlavour, secondFlavour;
    /// The first flavour for 1, and otherwise the second.
    std::optional<Ingredient> getFlavour(int index) const { return index == 1 ? firstFlavour : secondFlavour; }

    /// Takes the ingredient's spill, and lets it spread.
    void addIngredient(BaseIngredient& ingredient);
    /// Empties the bowl of spills.
    void removeIngredients();

    /// Each stands for one move of the whisk, and says whether that was the last one needed.
    bool mix();
    bool mixFlavour();
    void resetRotation() { rotationGroup_->rotation = 0; }
    /// Puts the contents back to what the step of that number, from 1 to 6, begins with.
    void resetMixture(int stage);

    /// Each lays a flavour on the batter, in place of the earlier one.
    void addFlavour(Ingredient key);
    void addSecondFlavour(Ingredient key);
    /// Each prepares the flavoured batter that `mixFlavour` brings out, and records the flavour.
    void addFirstMixedFlavour(Ingredient key);
    void addSecondMixedFlavour(Ingredient key);
    /// Each removes one of those four layers, if it is there.
    void removeFirstFlavour() { removeAndReset(first_.raw); }
    void removeSecondFlavour() { removeAndReset(second_.raw); }
    void removeFirstMixedFlavour() { removeAndReset(first_.mixed); }
    void removeSecondMixedFlavour() { removeAndReset(second_.mixed); }

    /// Leaves only the contents to be seen.
    void hideBowl() { bottomImage_->alpha = topImage_->alpha = 0; }

private:
    struct FlavourLayers {
        Ref<Image> raw, mixed;
    };

    void onRemoved() override { cancelAllTransitions(); }

    void createIngredientsGroup();
    /// Stage layers count from 1: the spills, and then four ever smoother batters.
    void setStageAlpha(int index, double stageAlpha);
    void hideLayer(int index) { setStageAlpha(index, 0); }
    static Ref<Image> addLayer(Group& contentGroup, const std::string& name,
                               const SheetReference& sheet = sheets::mixing);
    static void addRawFlavour(FlavourLayers& layers, Group& contentGroup, Ingredient key);
    Ref<Image> addMixedFlavour(Ingredient key, bool secondMix);

    Ref<Image> bottomImage_;
    Ref<Group> rotationGroup_, contentsGroup_, topContentsGroup_, secondTopContentsGroup_, ingredientsGroup_;
    Ref<Image> topImage_;
    std::map<BaseIngredientKey, Ref<Group>> ingredientGroupTable_;
    FlavourLayers first_, second_;
    int bottomLayerIndex_ = 1;  // The stage layer that the whisking has reached.
};

}  // namespace mellotop
