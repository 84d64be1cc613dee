/*
 * Drives the mixing bowl directly, without entering the kitchen's steps, and checks which of its
 * pictures show at which strength. A test fills the bowl through add or the flavour methods,
 * chooses a stage with resetMixture and then counts calls of mix or mixFlavour. Both report
 * completion on the 360th call. The last test leaves the bowl aside and times the pouring
 * animations of the ingredients.
 */
#include "KitchenTest.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/kitchen/mixing/BaseIngredient.hpp"
#include "game/kitchen/mixing/Recipient.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class BowlTest : public KitchenTest {
protected:
    // The base class sets up the game first, since the bowl is made within it; TearDown runs the
    // other way and lets go of the bowl before the game is taken down.
    void SetUp() override {
        KitchenTest::SetUp();
        bowl = make<Recipient>();
        bowl->setPosition({160, 240});
    }
    void TearDown() override {
        bowl.reset();
        KitchenTest::TearDown();
    }

    void add(BaseIngredientKey key) {
        const auto ingredient = make<BaseIngredient>(key, ingredientList().at(key));
        bowl->addIngredient(*ingredient);
        // The bowl shows its own picture of the ingredient, so the poured one can go at once. The
        // wait lets that picture appear.
        ingredient->removeSelf();
        advance(500ms);
    }

    /// Which of the contents show, bottom to top.
    static std::vector<std::string> contents() {
        // The names come out in the order of this list whatever lies above what, so expected
        // values must follow the same order.
        std::vector<std::string> shown;
        for (const char* frame : {"mix0_egg", "mix1", "mix2", "mix3", "mix4", "mixingredient_banana"}) {
            if (findFrame(frame)) shown.emplace_back(frame);
        }
        return shown;
    }

    Ref<Recipient> bowl;
};

TEST_F(BowlTest, WhiskingCrossFadesThroughFourBattersIn360Moves) {
    add(BaseIngredientKey::kEgg);
    // Each of the four fades takes 90 moves, 360 / 4. At 89 the old picture is still there, at 90
    // only the new one shows, and at 91 the next begins to appear.
    const std::map<int, std::vector<std::string>> expected{
        {89, {"mix0_egg", "mix1"}}, {90, {"mix1"}}, {91, {"mix1", "mix2"}}, {180, {"mix2"}}, {270, {"mix3"}},
        {359, {"mix3", "mix4"}},    {360, {"mix4"}}};
    for (int round = 0; round < 2; ++round) {
        // Resetting in the second round must also set the count of moves back, or completion would
        // come before move 360.
        bowl->resetMixture(2);
        for (int move = 1; move <= 360; ++move) {
            ASSERT_EQ(bowl->mix(), move == 360) << move;
            if (!expected.contains(move)) continue;
            EXPECT_THAT(contents(), ElementsAreArray(expected.at(move))) << move;
        }
    }
}

TEST_F(BowlTest, TheLastFlavourPickedFadesIntoTintedBatter) {
    bowl->resetMixture(3);
    // Picking chocolate and then banana must leave no trace of chocolate: the last choice replaces
    // the one before.
    for (const Ingredient flavour : {Ingredient::kChocolate, Ingredient::kBanana}) {
        bowl->addFlavour(flavour);
        bowl->addFirstMixedFlavour(flavour);
    }
    EXPECT_FALSE(findFrame("mixingredient_chocolate"));
    // 180 of 360 moves is halfway, so the flavour has faded to 0.5 while the tinted batter has
    // risen to 0.5.
    for (int move = 1; move <= 180; ++move) bowl->mixFlavour();
    const auto mixed = std::static_pointer_cast<Image>(findFrame("mix4"));
    EXPECT_EQ(mixed->fillColor(), ingredientManager().getIngredientTint(Ingredient::kBanana));
    EXPECT_EQ(mixed->alpha, 0.5);
    EXPECT_EQ(findFrame("mixingredient_banana")->alpha, 0.5);
    for (int move = 181; move <= 360; ++move) ASSERT_EQ(bowl->mixFlavour(), move == 360);

    // A second flavour is whisked in over the first, and only that goes with the late stages.
    bowl->resetRotation();
    bowl->addSecondFlavour(Ingredient::kChocolate);
    bowl->addSecondMixedFlavour(Ingredient::kChocolate);
    bowl->mixFlavour();
    EXPECT_TRUE(findFrame("mixture_base2"));
    bowl->resetMixture(6);
    EXPECT_FALSE(findFrame("mixture_base2") || findFrame("mixingredient_chocolate"));
    // The late stage keeps the very same picture of the batter, now opaque, and the second flavour
    // is still remembered though its pictures are gone.
    EXPECT_EQ(findFrame("mix4"), mixed);
    EXPECT_EQ(mixed->alpha, 1);
    EXPECT_EQ(bowl->getFlavour(2), Ingredient::kChocolate);
}

TEST_F(BowlTest, EachStageShowsWhatItsStepBeginsWith) {
    add(BaseIngredientKey::kEgg);
    const std::map<int, std::vector<std::string>> expected{{1, {"mix0_egg", "mixingredient_banana"}},
                                                           {2, {"mix0_egg"}},
                                                           {3, {"mix4"}},
                                                           {4, {"mix4"}},
                                                           {5, {"mix4", "mixingredient_banana"}},
                                                           {7, {"mixingredient_banana"}}};
    for (const auto& [stage, shown] : expected) {
        // The flavour is added anew for each stage, so what shows depends on the stage alone and
        // not on what the previous reset took away.
        bowl->addFlavour(Ingredient::kBanana);
        bowl->addFirstMixedFlavour(Ingredient::kBanana);
        bowl->resetMixture(stage);
        EXPECT_THAT(contents(), ElementsAreArray(shown)) << stage;
        EXPECT_EQ(bowl->firstFlavour, Ingredient::kBanana);
    }
    // The egg was added just once and outlasted all the resets; it takes removeIngredients to
    // empty the bowl.
    bowl->removeIngredients();
    bowl->resetMixture(2);
    EXPECT_THAT(contents(), ElementsAre());
}

TEST_F(BowlTest, EveryIngredientPoursInItsOwnTimeWithItsSound) {
    using enum BaseIngredientKey;
    const std::map<BaseIngredientKey, double> unusualTimes{{kEgg, 530}, {kSalt, 1320}, {kButter, 700}};
    for (const auto& [key, configuration] : ingredientList()) {
        SCOPED_TRACE(configuration.image1);
        const auto ingredient = make<BaseIngredient>(key, configuration);
        int calls = 0;
        bool isHeard = false;
        ingredient->animateIn([&] { ++calls; });
        // The comma expression notes the sound on every tick before it looks at the callback, so a
        // sound that ends before the animation is not missed.
        const double time = waitFor([&, &sound = configuration.sound] { return isHeard |= hears(sound), calls > 0; });
        EXPECT_NEAR(time, unusualTimes.contains(key) ? unusualTimes.at(key) : 1000, fewTicks);
        EXPECT_TRUE(isHeard);
        // Three seconds more show that the callback does not come a second time.
        advance(3s);
        EXPECT_EQ(calls, 1);
    }
}

}  // namespace
}  // namespace mellotop
