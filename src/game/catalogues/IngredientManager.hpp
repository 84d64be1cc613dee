#pragma once

#include <vector>

#include "game/catalogues/IngredientRecords.hpp"
#include "game/config/Constants.hpp"
#include "qbkitlibrary/core/Signal.hpp"

namespace mellotop {

/// Sent each time that an ingredient is unlocked.
inline const Signal<> ingredientUnlockedNotification{"ingredientUnlockedNotification"};

/// The locked ingredient that is earned next, and the total of recipes that earns it.
struct NextIngredient {
    Ingredient ingredient{};
    int recipesCountToUnlock = 0;
};

/// The dough flavours and toppings, and which of them the player has unlocked.
class IngredientManager {
public:
    /// Takes the thresholds from the tag table as it is now; a later change of it counts from the next start.
    IngredientManager();

    const IngredientsInfo& getIngredientsInfo() const { return records_; }
    /// Each gives what one picker offers, in its order.
    const std::vector<Ingredient>& getDoughIngredientsOrder() const { return doughOrder_; }
    const std::vector<Ingredient>& getFillingIngredientsOrder() const { return fillingOrder_; }
    const std::vector<Ingredient>& getIcingIngredientsOrder() const { return icingOrder_; }

    // One field each of an ingredient's record.
    const std::string& getIngredientName(Ingredient id) const { return info(id).name; }
    const std::string& getIngredientUnlockedStyle(Ingredient id) const { return info(id).unlockedStyle; }
    const std::string& getIngredientLockedStyle(Ingredient id) const { return info(id).lockedStyle; }
    MixGroup getIngredientGroupType(Ingredient id) const { return info(id).group; }
    Color getIngredientTint(Ingredient id) const { return info(id).tint; }
    Color getIngredientTintRaw(Ingredient id) const { return info(id).tintRaw; }
    Color getIngredientTintBaked(Ingredient id) const { return info(id).tintBaked; }
    bool isIngredientUnlockByFacebook(Ingredient id) const { return info(id).unlockByShare; }
    /// Every topping has one.
    const std::optional<Cover>& getIngredientCover(Ingredient id) const { return info(id).cover; }
    /// A frame of `sheets::game`.
    const std::string& getIngredientImage(Ingredient id) const { return info(id).image; }
    /// A frame of `sheets::ingredients`; every dough flavour has one.
    std::optional<std::string> getIngredientRecipientImageData(Ingredient id) const { return info(id).recipientImage; }
    /// A frame of `sheets::ingredients`, for an ingredient that is not of `MixGroup::kGroupA`.
    std::optional<std::string> getIngredientMixImageData(Ingredient id) const { return info(id).mixImage; }

    /// Each builds a picture of the ingredient, on top of the stage; null if its record names none.
    Ref<DisplayObject> getNextIngredientImage(Ingredient id) const;
    Ref<DisplayObject> getCookBookIngredientImage(Ingredient id) const;
    Ref<DisplayObject> getIngredientFlavorImage(Ingredient id) const;
    Ref<DisplayObject> getIngredientBallFlavorImage(Ingredient id) const;

    bool isIngredientUnlocked(Ingredient id) const;
    /// Stores the ingredient as unlocked and sends `ingredientUnlockedNotification`.
    void unlockIngredient(Ingredient id);
    /// Unlocks what the discovered recipes or a share have earned, and lists what is new.
    std::vector<Ingredient> updateUnlockedIngredients();
    int getUnlockedIngredientsCount() const;
    int getIngredientsUserLevel() const { return getUnlockedIngredientsCount() - 1; }
    /// Nothing once no locked ingredient has a threshold.
    std::optional<NextIngredient> getNextIngredient() const;

private:
    const IngredientInfo& info(Ingredient id) const { return records_.at(id); }

    IngredientsInfo records_;
    std::vector<Ingredient> doughOrder_, fillingOrder_, icingOrder_;
};

inline IngredientManager& ingredientManager() { return require<IngredientManager>(); }

}  // namespace mellotop
