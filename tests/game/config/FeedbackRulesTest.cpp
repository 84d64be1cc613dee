/*
 * Checks when the game asks for a vote, by reporting facts, moving the wall clock and restarting.
 * The facts and answers of earlier visits carry over from one restart to the next, so the steps
 * within a test build on each other.
 */
#include "game/config/QBInteractionConfig.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

class FeedbackRulesTest : public GameTest {
protected:
    /// Starts the game anew after that time, and says whether the home screen asks for a vote.
    bool asksAfter(std::chrono::hours absence) {
        // The clock moves before the restart, so that the new start already sees the later time.
        wallTime += absence;
        restart();
        startGame();
        return findText("Vote") != nullptr;
    }

    void answer(std::string_view button) {
        tapText(button);
        advance(1s);
    }

    void vote(int stars) {
        // The stars stand 40 apart: the second is tapped at x = 120, the fifth at x = 240.
        tap({40.0 + 40 * stars, 225});
        answer("Vote");
    }
};

TEST_F(FeedbackRulesTest, TheFirstVoteWaitsForAnUnlockedIngredientAndComesOnce) {
    const auto stack = make<QBContentStack>();
    stack->gameObject_start();
    const auto ask = [&] {
        return interactionManager().perform(interactions::firstInteraction, {.contentStack = stack});
    };
    EXPECT_FALSE(ask());
    reportFact(interactions::unlockedFirstIngredient, true);
    EXPECT_TRUE(ask());
    reportFact(interactions::displayedFirstIngredientRating, true);
    EXPECT_FALSE(ask());
    EXPECT_EQ(stack->getAmountContents(), 1);
}

TEST_F(FeedbackRulesTest, HomeAsksAgainEveryEightDaysUntilTheRatingPromptHasShown) {
    EXPECT_FALSE(asksAfter(0h));
    reportFact(interactions::displayedFirstIngredientRating, true);
    ASSERT_TRUE(asksAfter(0h));
    answer("Later");

    // One hour short of eight days is too early; the hour added next completes them.
    EXPECT_FALSE(asksAfter(8 * 24h - 1h));
    ASSERT_TRUE(asksAfter(1h));
    vote(2);
    // Two stars lead to an alert that has to be closed, five to the request for a rating.
    fakeNative().answerAlert("OK");

    ASSERT_TRUE(asksAfter(8 * 24h));
    vote(5);
    EXPECT_TRUE(findText("If you enjoy playing Mellotop please support us by taking a minute to rate it. Thanks!"));
    answer("Not now.");
    EXPECT_FALSE(asksAfter(365 * 24h));
}

}  // namespace
}  // namespace mellotop
