/*
 * Plays the step in which the waffle gets its icing, on the plain table fixture. Choices are made
 * by tapping ingredient buttons and checked on the waffle's cover, its shine and its filling
 * flavour. Other tests take screenshots to see which buttons are really visible, try the art for
 * the mould shapes, and follow the icing canvases into files and back through a suspend and
 * resume.
 */
#include "TableTest.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/files/Files.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/kitchen/topping/Step11.hpp"

namespace mellotop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using ToppingTest = TableTest;

TEST_F(ToppingTest, AChoiceReplacesTheCoverAndBringsTheNextButton) {
    waffle->createSecondLayer();
    play<Step11>(waffle, complete);
    advance(1700ms);
    // Strawberry is locked here: the tap is reported, but sets no flavour and does not bring the
    // next button.
    tapFrame("bt_ingredientstrawberry_notpressed");
    EXPECT_THAT(takeEvents(), Contains("LockedItem|ChooseIcing||"));
    EXPECT_FALSE(waffle->fillingFlavour() || findFrame("bt_forward_notpressed"));

    tapFrame("bt_ingredientchocsyrup_notpressed");
    EXPECT_EQ(waffle->coverImage(), findFrame("cobertura2_round"));
    // Children are counted from 1, so numChildren() is the index of the topmost one: the shine
    // lies over the cover.
    EXPECT_EQ(waffle->childAt(waffle->numChildren()), findFrame("cobertura2_shine_round"));
    EXPECT_EQ(waffle->coverImage()->y, -60);

    tapFrame("bt_ingredientbanana_notpressed");
    EXPECT_EQ(waffle->coverImage(), findFrame("coberturabanana"));
    EXPECT_FALSE(findFrame("cobertura2_round") || findFrame("cobertura2_shine_round"));
    EXPECT_EQ(waffle->fillingFlavour(), Ingredient::kBananaIcing);

    tapNext();
    tapNext();
    EXPECT_EQ(completions, 1);
}

TEST_F(ToppingTest, TheBandShowsFourToppingsAtEveryWidthOfScreen) {
    // The pages keep their width on a wider screen, and the window on them keeps its own.
    for (const Size pixels : {Size{768, 1024}, Size{640, 960}}) {
        // The old waffle is released before the restart replaces the game it was made in.
        waffle.reset();
        options.screenPixels = pixels;
        restart();
        bake();
        play<Step11>(waffle, complete);
        advance(1700ms);
        // Tells whether a button can be seen, not merely whether it exists: its page is hidden for
        // a moment, and if the picture stays the same, nothing of the page was showing. Positions
        // count from 0, so 3 is the fourth topping and 4 the fifth.
        const auto shows = [order = ingredientManager().getIcingIngredientsOrder()](std::size_t position) {
            const auto button = findFrame(ingredientManager().getIngredientImage(order.at(position)));
            if (!button) return false;
            const Bitmap withPage = screenshot();
            button->parent()->isVisible = false;
            const bool isSeen = screenshot() != withPage;
            button->parent()->isVisible = true;
            return isSeen;
        };
        EXPECT_TRUE(shows(3)) << pixels.width;
        EXPECT_FALSE(shows(4)) << pixels.width;
    }
}

TEST_F(ToppingTest, EveryToppingHasArtForEveryShape) {
    for (const MoldShape shape : MoldManager::getMoldsOrder()) {
        bake(Ingredient::kVanilla, shape);
        for (const Ingredient topping : ingredientManager().getIcingIngredientsOrder()) waffle->changeCover(topping);
        waffle->createFirstFilling();
        waffle->addOverlays();
        const auto layer = waffle->layers().front();
        // However many covers were tried before, the layer has two children of its own, and the
        // overlays add one that removeOverlays() takes away again.
        EXPECT_EQ(layer->numChildren(), 3);
        waffle->removeOverlays();
        EXPECT_EQ(layer->numChildren(), 2);
    }
}

TEST_F(ToppingTest, IcingIsSavedOnceAndRestoredOnResume) {
    const auto saved = [] { return files().list("", Directory::temporary); };
    // A leftover under a name the step uses itself; starting the step must clear it away, or a
    // resume could show another waffle's icing.
    ASSERT_FALSE(files().write("icingSnapshot2.png", Directory::temporary, "of an earlier waffle"));
    waffle->createSecondLayer();
    play<Step11>(waffle, complete);
    EXPECT_THAT(saved(), IsEmpty());

    constexpr Color blue{0, 0, 1};
    ASSERT_EQ(waffle->snapshots().size(), 2u);
    Canvas& icing = *waffle->snapshots().back();
    const auto dab = newRect({}, {200, 200});
    dab->setFillColor(blue);
    icing.insert(dab);
    icing.paint();
    advance(850ms);
    EXPECT_TRUE(files().exists("icingSnapshot1.png", Directory::temporary));

    // Wiped by hand, so that the blue seen after the resume can only come from the saved file.
    icing.clear();
    suspendAndResume();
    EXPECT_THAT(colorAt(icing.localToContent()), isColor(blue));

    // Had the icing been saved again, the file would be back after these two seconds. Without it
    // the second canvas has nothing to get its blue from on resume.
    files().remove("icingSnapshot2.png", Directory::temporary);
    advance(2000ms);
    EXPECT_THAT(saved(), ElementsAre("icingSnapshot1.png"));
    suspendAndResume();
    EXPECT_THAT(colorAt(icing.localToContent()), testing::Not(isColor(blue)));
}

}  // namespace
}  // namespace mellotop
