/*
 * Plays the game by touch from an empty book to all 54 recipes, cooking at each turn whatever can
 * be discovered next. After each waffle the counts of live objects, textures, timers, tweens and
 * listeners must equal those first seen on a like home screen, so a leftover of even one object
 * per waffle shows up.
 */
#include <map>

#include "ProofTest.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "replay/VisibleText.hpp"

namespace mellotop {
namespace {

std::string describeWhatIsAlive() {
    const auto [objects, textures, timers, tweens, listeners] = runtime().liveCounts();
    return fmt::format("objects={} textures={} timers={} tweens={} listeners={}", objects, textures, timers, tweens,
                       listeners);
}

using WholeBookTest = ProofTest;

TEST_F(WholeBookTest, EveryRecipeIsDiscoveredByTouchAndNothingPilesUp) {
    replay::Player player(options_);
    Cook cook(player);
    // The home screen differs in one thing: once all ingredients are earned, it no longer teases with the next.
    std::map<bool, std::string> firstSeenByTeaser;
    for (int waffle = 1; waffle <= 54; ++waffle) {
        cook.recipe = Cook::nextDiscovery();
        ASSERT_TRUE(cook.recipe) << "nothing can be discovered after " << waffle - 1 << " recipes";
        cook.makeWaffle();
        ASSERT_TRUE(recipeManager().isRecipeUnlocked(std::string(cook.recipe->name))) << cook.recipe->name;
        ASSERT_TRUE(replay::findVisibleText(fmt::format("{}/54", waffle)));

        const std::string alive = describeWhatIsAlive();
        const bool hasTeaser = ingredientManager().getNextIngredient().has_value();
        // try_emplace keeps the first entry for a teaser state and returns it afterwards, so the
        // first waffle in each state sets the baseline by comparing with itself.
        EXPECT_EQ(alive, firstSeenByTeaser.try_emplace(hasTeaser, alive).first->second) << "after waffle " << waffle;
    }

    player.restart();
    cook.goHome();
    EXPECT_TRUE(replay::findVisibleText("54/54"));
}

}  // namespace
}  // namespace mellotop
