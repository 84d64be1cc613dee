/*
 * Plays through the progress of the game without its screens: recipes are unlocked by name, the
 * ingredient manager then hands out what the new count allows, and both are checked again after a
 * restart. The order matters, because updateUnlockedIngredients() works from the recipes unlocked
 * before it is called and returns only what is new. recipesWithinReach() links the two managers by
 * telling which recipes a player could make next. Other tests replace the table of thresholds or
 * damage the stored settings.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/catalogues/ColorsManager.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/MoldManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/SettingsKeys.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using enum Ingredient;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

class CataloguesTest : public GameTest {
protected:
    static bool canPick(const std::vector<Ingredient>& picker, Ingredient ingredient) {
        // Counting exactly one also rejects an ingredient that a picker lists twice.
        return std::ranges::count(picker, ingredient) == 1 && ingredientManager().isIngredientUnlocked(ingredient);
    }

    /// The undiscovered recipes whose ingredients the two pickers offer unlocked.
    static std::vector<Recipe> recipesWithinReach() {
        std::vector<Recipe> open;
        std::ranges::copy_if(allRecipes(), std::back_inserter(open), [](const Recipe& recipe) {
            return canPick(ingredientManager().getDoughIngredientsOrder(), recipe.dough) &&
                   canPick(ingredientManager().getIcingIngredientsOrder(), recipe.topping) &&
                   !recipeManager().isRecipeUnlocked(std::string(recipe.name));
        });
        return open;
    }

    static bool isUsedBy(std::span<const Recipe> recipes, Ingredient ingredient) {
        return std::ranges::any_of(
            recipes, [&](const Recipe& recipe) { return recipe.dough == ingredient || recipe.topping == ingredient; });
    }

    void restartWithThresholds(const Json& thresholds) {
        // The table is written before the restart, since the thresholds are to be taken from it
        // when the game starts anew. It replaces the shipped file, so the test knows each
        // threshold in it.
        writeResource("DefaultTagsData/IngredientsUnlock.json", Json{{"recipesCountToUnlock", thresholds}}.dump());
        restart();
    }
};

TEST_F(CataloguesTest, ANewPlayerHasFourIngredientsAndCanMakeThreeRecipes) {
    EXPECT_EQ(ingredientManager().getUnlockedIngredientsCount(), 4);
    EXPECT_EQ(ingredientManager().getIngredientsUserLevel(), 3);
    EXPECT_EQ(recipeManager().counterText(), "0/54");
    EXPECT_THAT(recipesWithinReach(), ElementsAre(Field(&Recipe::name, "Chocolate"), Field(&Recipe::name, "Choconana"),
                                                  Field(&Recipe::name, "Dual")));
    EXPECT_EQ(recipeManager().getRecipeOfIngredients(kVanilla, kBananaIcing), std::nullopt);
    EXPECT_EQ(recipeManager().getRecipeOfIngredients(kChocSyrup, kChocolate), std::nullopt);
    // The ingredients a new player starts with are not reported as newly unlocked.
    EXPECT_THAT(ingredientManager().updateUnlockedIngredients(), IsEmpty());
}

// What is unlocked depends on the count alone, so one order of discovery stands for all.
TEST_F(CataloguesTest, APlayerWhoNeverSharesDiscoversEveryRecipeAndIsRewardedAlongTheWay) {
    int rewardedRecipes = 0;
    for (int made = 1; made <= 54; ++made) {
        const auto open = recipesWithinReach();
        // Three choices are required as long as that many recipes are left: up to recipe 52 the
        // minimum is 3, for recipe 53 it is 2, and for the last one it is 1.
        ASSERT_GE(std::ssize(open), std::min(3, 55 - made)) << "too little choice for recipe " << made;
        // The recipe is looked up by its ingredients, as a player would find it, and must lead
        // back to the same name; this also shows that no other recipe claims the same pair first.
        const auto name = recipeManager().getRecipeOfIngredients(open.front().dough, open.front().topping);
        ASSERT_EQ(name, open.front().name);
        recipeManager().unlockRecipe(*name);

        const auto unlocked = ingredientManager().updateUnlockedIngredients();
        // The very first recipe has to bring a reward; later ones may bring none.
        EXPECT_TRUE(made > 1 || !unlocked.empty());
        rewardedRecipes += !unlocked.empty();
        // Taken after the update, so it includes the recipes that the new ingredients have just
        // opened. An ingredient is useful only if one of these still undiscovered recipes needs
        // it.
        const auto nowOpen = recipesWithinReach();
        const auto isUseful = [&](Ingredient ingredient) { return isUsedBy(nowOpen, ingredient); };
        for (const Ingredient ingredient : unlocked) {
            // The two toppings that are in no recipe come as a bonus beside something that is.
            EXPECT_TRUE(isUsedBy(allRecipes(), ingredient) ? isUseful(ingredient)
                                                           : std::ranges::any_of(unlocked, isUseful))
                << ingredientId(ingredient);
        }
    }
    EXPECT_GT(rewardedRecipes, 40);

    // The totals must come back from storage after the restart, not just from the running
    // managers.
    restart();
    EXPECT_EQ(recipeManager().counterText(), "54/54");
    EXPECT_EQ(ingredientManager().getUnlockedIngredientsCount(), 54);
    EXPECT_FALSE(ingredientManager().getNextIngredient());
}

TEST_F(CataloguesTest, ThePickersOfferTheirIngredientsWithoutGapsInTheOrderOfUnlocking) {
    const auto& manager = ingredientManager();
    // The member pointer lets one check serve both pickers, each with its own position field.
    const auto check = [&](const std::vector<Ingredient>& order, int IngredientInfo::*position) {
        int place = 0;
        int threshold = 0;
        for (const Ingredient ingredient : order) {
            const IngredientInfo& info = manager.getIngredientsInfo().at(ingredient);
            // Positions count from 1 without a gap, in the same order as the picker's list.
            EXPECT_EQ(info.*position, ++place) << info.name;
            // The exchange stores this threshold for the next round and yields the one before, so
            // thresholds may stay level or rise but not fall. An ingredient without a threshold
            // fails here, because an empty optional is less than any number.
            EXPECT_GE(info.recipesCountToUnlock, std::exchange(threshold, info.recipesCountToUnlock.value_or(0)))
                << info.name;
        }
        return place;
    };
    EXPECT_EQ(check(manager.getDoughIngredientsOrder(), &IngredientInfo::doughPosition), 28);
    EXPECT_EQ(check(manager.getIcingIngredientsOrder(), &IngredientInfo::icingPosition), 27);
    EXPECT_THAT(manager.getFillingIngredientsOrder(), IsEmpty());
}

TEST_F(CataloguesTest, ThresholdsComeFromTheTagTableAndUnlockOnceReached) {
    // "soon" is no number and 1e300 fits no integer count, so lime and corn get no usable
    // threshold, and the other entries must still work. Pear and cream share the threshold 1.
    restartWithThresholds({{"kiwi", 2}, {"cream", 1}, {"pear", 1}, {"lime", "soon"}, {"corn", 1e300}});
    int notices = 0;
    notifications().registerListener(ingredientUnlockedNotification, *this, [&] { ++notices; });
    EXPECT_THAT(ingredientManager().getNextIngredient(), Optional(FieldsAre(kPear, 1)));

    recipeManager().unlockRecipe("Dual");
    // Pear comes before cream although the table names cream first, so ties are not settled by the
    // order of the table.
    EXPECT_THAT(ingredientManager().updateUnlockedIngredients(), ElementsAre(kPear, kCream));
    EXPECT_THAT(ingredientManager().updateUnlockedIngredients(), IsEmpty());
    // One notice goes out for each ingredient, not one for each update, and the second, empty
    // update adds none.
    EXPECT_EQ(notices, 2);
    EXPECT_THAT(ingredientManager().getNextIngredient(), Optional(FieldsAre(kKiwi, 2)));

    // What is checked next was never saved by the test itself, so the update has to store it.
    kill();
    restart();
    EXPECT_TRUE(ingredientManager().isIngredientUnlocked(kCream));
    EXPECT_EQ(settings().read("kCream"), true);
    EXPECT_FALSE(ingredientManager().isIngredientUnlocked(kKiwi));
}

TEST_F(CataloguesTest, AShareUnlocksTheOneMarkedDough) {
    // The share alone unlocks honey; no recipe has been made at this point.
    settings().write(settingsKeys::kFacebookShareKey, true);
    EXPECT_THAT(ingredientManager().updateUnlockedIngredients(), ElementsAre(kHoney));
}

TEST_F(CataloguesTest, ARecipeIsCountedOnceAndSavedAtOnce) {
    recipeManager().unlockRecipe("Monkey's Candy");
    recipeManager().unlockRecipe("Blue & Red");
    recipeManager().unlockRecipe("Monkey's Candy");
    recipeManager().unlockRecipe("Not in the book");
    kill();
    restart();
    EXPECT_TRUE(recipeManager().isRecipeUnlocked("Blue & Red"));
    EXPECT_FALSE(recipeManager().isRecipeUnlocked("Dual"));
    EXPECT_EQ(recipeManager().getUnlockedRecipeCount(), 2);
    // The stored count is 3, as it includes the name that is not in the book but not the repeat,
    // while the getter above reports only the 2 known recipes.
    EXPECT_EQ(settings().read(settingsKeys::kRecipesUnlockedCount), 3);
}

TEST_F(CataloguesTest, ARecipeAndItsCountReachTheDiskInOneTransaction) {
    // A database file counts its transactions in the four bytes from offset 24; the last will do here.
    const auto transactions = [this] { return std::ifstream(options.documentsFolder + "/tables.db").seekg(27).get(); };
    // Writes out what is pending, so that it cannot add to the count below.
    settings().save();
    const int before = transactions();
    recipeManager().unlockRecipe("Dual");
    // Unlocking the same recipe again must not cause a second transaction.
    recipeManager().unlockRecipe("Dual");
    EXPECT_EQ(transactions(), before + 1);
}

TEST_F(CataloguesTest, DamagedProgressDoesNotStopTheNextRecipe) {
    // Both settings get text where a list and a number belong. Counting starts again from nothing,
    // so the next recipe is number 1 and brings the reward for the first.
    settings().write(settingsKeys::kRecipesUnlocked, "none");
    settings().write(settingsKeys::kRecipesUnlockedCount, "many");
    recipeManager().unlockRecipe("Dual");
    EXPECT_EQ(recipeManager().counterText(), "1/54");
    EXPECT_THAT(ingredientManager().updateUnlockedIngredients(), ElementsAre(kBanana));
}

TEST(SmallCataloguesTest, ShapesAndColoursKnowTheirNames) {
    std::vector<std::string> ids;
    for (const MoldShape shape : MoldManager::getMoldsOrder()) ids.push_back(moldId(shape));
    EXPECT_THAT(ids, ElementsAre("kSquare", "kRound", "kRectangle", "kHeart", "kStar", "kFlower", "kHexagon"));
    EXPECT_EQ(MoldManager::getMoldLockedStyle(MoldShape::kHeart), "kheartButtonLocked");

    ASSERT_EQ(ColorsManager::getColorsOrder().size(), 12);
    const FrostingColor fifth = ColorsManager::getColorsOrder()[4];
    EXPECT_EQ(ColorsManager::getColorName(fifth), "Green");
    EXPECT_EQ(ColorsManager::getColor(fifth), Color::bytes(235, 255, 65));
}

}  // namespace
}  // namespace mellotop
