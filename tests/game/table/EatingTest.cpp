/*
 * Plays the eating step on a waffle dressed by hand, and judges a bite by the colour of one pixel.
 * The helper that serves the waffle samples that pixel while the waffle is still whole, and only
 * then starts the step; later comparisons with the sample tell whether the waffle at that point is
 * bitten or whole. The tests go through candles, touches, resets, suspending, a damaged snapshot
 * file and the feedback prompt with its photo screen.
 */
#include "TableTest.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "engine/files/Files.hpp"
#include "game/config/QBInteractionConfig.hpp"
#include "game/kitchen/eating/Step15.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr Point mouthful{110, 310};

class EatingTest : public TableTest {
protected:
    // Bakes afresh, so a second call in one test clears the stage and replaces the step that the
    // fixture holds. Finish with the first returned reference, gameObject_stop() included, before
    // serving again.
    Step15& serve(Ingredient dough = Ingredient::kVanilla, int candles = 0) {
        bake(dough);
        waffle->y = 345;
        waffle->changeBase("default");
        waffle->changeCover(Ingredient::kBananaIcing);
        waffle->createToppingsGroup();
        for (int i = 0; i < candles; ++i) {
            waffle->notEadibleItens.push_back(waffle->toppingGroup()->emplace<Rect>(Point{0, -150}, Size{20, 70}));
        }
        // The sample must be taken before play(), so that nothing the step draws can get into it.
        const Pixel pixel = colorAt(mouthful);
        uneaten = Color::bytes(pixel.r, pixel.g, pixel.b);
        return play<Step15>(
            waffle, [this] { isResetShown = true; }, [this] { isResetShown = false; });
    }
    /// Takes a bite, and waits for its crumbs and the sparkles to fade.
    void bite() {
        tap(mouthful);
        advance(4s);
    }
    testing::Matcher<Pixel> isUneaten() const { return isColor(uneaten, 6); }

    Color uneaten;
    bool isResetShown = false;
};

TEST_F(EatingTest, CandlesLeaveBeforeTheFirstBite) {
    Step15& step = serve(Ingredient::kVanilla, 3);
    // With three candles the step has not started after 850 ms but has after 950 ms. A tap at that
    // moment does not bring the reset button yet, while one 200 ms later does.
    advance(850ms);
    EXPECT_FALSE(step.started);
    advance(100ms);
    EXPECT_TRUE(step.started);
    EXPECT_THAT(colorAt({160, 195}), Not(isColor({})));
    tap(mouthful);
    EXPECT_FALSE(isResetShown);
    advance(200ms);
    tap(mouthful);
    EXPECT_TRUE(isResetShown);
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXBite));
}

TEST_F(EatingTest, ATouchBitesOnceAndResetOrResumeMakesTheWaffleWhole) {
    Step15& step = serve();
    advance(1s);
    // The touch begins 100 units to the right of the sampled point and ends on it, so the
    // unchanged pixel shows that dragging on does not bite a second time.
    drag(mouthful + Point{100, 0}, mouthful);
    advance(4s);
    EXPECT_THAT(colorAt(mouthful), isUneaten());

    bite();
    EXPECT_THAT(colorAt(mouthful), Not(isUneaten()));
    step.resetCanvas();
    EXPECT_THAT(colorAt(mouthful), isUneaten());
    EXPECT_TRUE(isResetShown);

    bite();
    EXPECT_THAT(colorAt(mouthful), Not(isUneaten()));
    suspendAndResume();
    EXPECT_THAT(colorAt(mouthful), isUneaten());
}

TEST_F(EatingTest, ALostPictureNeverLeavesThePlateEmpty) {
    Step15& step = serve();
    advance(1s);
    bite();
    ASSERT_TRUE(files().exists("eatingSnapshot.png", Directory::temporary));
    ASSERT_FALSE(files().write("eatingSnapshot.png", Directory::temporary, "damaged"));
    suspendAndResume();
    EXPECT_THAT(colorAt(mouthful), isUneaten());

    bite();
    step.resetCanvas();
    EXPECT_THAT(colorAt(mouthful), isUneaten());
    // Here the reset button is hidden after resetCanvas(), whereas with an intact snapshot file in
    // the test above it stays shown.
    EXPECT_FALSE(isResetShown);
}

TEST_F(EatingTest, AnEarlyResumeDoesNotShowThePreviousWaffle) {
    Step15& first = serve(Ingredient::kChocolate);
    advance(1s);
    first.gameObject_stop();
    serve(Ingredient::kVanilla);
    // No time passes between serving and suspending, so the resume meets a step that has not run
    // yet. Chocolate at the sampled point would mean the first waffle's picture was used.
    suspendAndResume();
    EXPECT_THAT(colorAt(mouthful), isUneaten());
}

TEST_F(EatingTest, TheFifthBiteOfTheRunAsksForFeedbackAndAPhotoLeavesThePromptOut) {
    reportFact(interactions::unlockedFirstIngredient, true);
    Step15& first = serve();
    advance(1s);
    // Three bites here and two on the next waffle make five: the count runs on across steps.
    for (int i = 0; i < 3; ++i) tap(mouthful);
    first.gameObject_stop();

    Step15& second = serve();
    // Looks through the step's direct children again at each call, since the stack appears only
    // with the fifth bite. Until then it returns null.
    const auto stack = [&]() -> Ref<QBContentStack> {
        for (const auto& child : second.children()) {
            if (auto stack = std::dynamic_pointer_cast<QBContentStack>(child)) return stack;
        }
        return nullptr;
    };
    advance(1s);
    tap(mouthful);
    EXPECT_FALSE(stack());
    tap(mouthful);
    ASSERT_TRUE(stack());
    EXPECT_EQ(stack()->getAmountContents(), 1);
    EXPECT_FALSE(interactionManager().perform(interactions::firstInteraction, {.contentStack = stack()}));

    // A photo leaves out the prompt while it is taken, and the bear for good.
    advance(500ms);
    ASSERT_TRUE(findFrame("bear1"));
    ASSERT_TRUE(findText("Vote"));
    second.onEntryPhotoScreen(*newGroup());
    EXPECT_FALSE(findFrame("bear1"));
    EXPECT_THAT(visibleTexts(), IsEmpty());
    second.onExitPhotoScreen();
    EXPECT_FALSE(findFrame("bear1"));
    EXPECT_THAT(visibleTexts(), ElementsAre(StartsWith("How do you like the game?"), "Later", "Vote"));
}

}  // namespace
}  // namespace mellotop
