/*
 * Plays the step in which a plate and a number of layers are picked from a tabbed panel. The step
 * is started on a freshly baked waffle before each test, so a test first has to let the panel
 * arrive by advancing the clock. Taps then go to buttons found by their image names, and results
 * are read back from the waffle, the analytics events and the completion count.
 */
#include "TableTest.hpp"
#include "game/kitchen/decorating/Step13.hpp"
#include "game/kitchen/plating/Step9.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"

namespace mellotop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class PlatingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        play<Step9>(waffle, complete);
    }
    std::vector<double> layerHeights() const {
        std::vector<double> heights;
        for (const auto& layer : waffle->layers()) heights.push_back(layer->y);
        return heights;
    }
    /// The edges of the tab panel's box on the table, left, top, right and bottom, from the panel's origin.
    static std::vector<double> panelBoxFromOrigin() {
        const Box* box = nullptr;
        // A lambda cannot call itself by name, so it is handed to itself as self. The search goes
        // depth first, and once a box is found the check at the top makes the remaining visits
        // return at once.
        const auto find = [&box](const auto& self, const Group& group) -> void {
            group.forEachChild([&](DisplayObject& child) {
                if (box) return;
                if (const auto* found = dynamic_cast<const Box*>(&child)) box = found;
                if (const auto* inner = dynamic_cast<const Group*>(&child)) self(self, *inner);
            });
        };
        find(find, stage());
        // An empty result makes the ElementsAre checks fail on the size, without touching a null
        // box.
        if (!box) return {};
        const Bounds edges = box->contentBounds();
        // Bounds and origin are both in content coordinates, so their difference does not depend
        // on where the panel stands on the screen.
        const Point origin = box->parent()->localToContent();
        return {edges.xMin - origin.x, edges.yMin - origin.y, edges.xMax - origin.x, edges.yMax - origin.y};
    }
};

TEST_F(PlatingTest, NextWaitsForThePanelActsOnceAndReportsASkip) {
    advance(200ms);
    tapNext();
    EXPECT_EQ(completions, 0);

    advance(800ms);
    tapNext();
    tapNext();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(takeEvents(), Contains("SkipStep|ChooseBaseLayerStep||").Times(1));
    // Skipping leaves the waffle as it was baked: default plate, one layer.
    EXPECT_EQ(findFrame("base_default")->y, 0);
    EXPECT_THAT(layerHeights(), ElementsAre(-18));
}

TEST_F(PlatingTest, ThePlatesFillTwoPagesAndTheLastChoiceStays) {
    advance(600ms);
    EXPECT_FALSE(findFrame("arrowleft"));
    tapFrame("bt_basepink_notpressed");
    EXPECT_EQ(waffle->base(), findFrame("base_pink"));
    EXPECT_FALSE(qbAudio().isPlaying(sounds::kSFXSwipe));

    tapFrame("arrowright");
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXSwipe));
    advance(500ms);
    EXPECT_FALSE(findFrame("arrowright"));
    EXPECT_TRUE(findFrame("arrowleft"));
    tapFrame("bt_basered_notpressed");
    // Children are counted from 1, so the new plate has taken the lowest place, under the layers.
    EXPECT_EQ(waffle->childAt(1), findFrame("base_red"));
    EXPECT_FALSE(findFrame("base_pink"));

    tapNext();
    EXPECT_THAT(takeEvents(), Not(Contains("SkipStep|ChooseBaseLayerStep||")));
}

TEST_F(PlatingTest, LayersComeAndGoInAnyOrder) {
    advance(1000ms);
    tapFrame("tab_layers_notpressed");
    EXPECT_FALSE(findFrame("arrowleft") || findFrame("arrowright"));
    // Layers lie 40 units apart: -18, -58, -98. The first count entries are what is expected, so
    // "two" gives -18 and -58.
    const std::vector<double> stack{-18, -58, -98};
    // Starting from one layer, this adds two, repeats a choice, removes one, adds one, removes two
    // and adds one.
    for (const auto& [name, count] :
         {std::pair{"three", 3}, {"three", 3}, {"two", 2}, {"three", 3}, {"one", 1}, {"two", 2}}) {
        tapFrame(fmt::format("bt_layer{}_notpressed", name));
        advance(520ms);
        EXPECT_EQ(waffle->numLayers(), count);
        EXPECT_EQ(layerHeights(), std::vector(stack.begin(), stack.begin() + count)) << name;
    }
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXWaffleLayerFall));
}

TEST_F(PlatingTest, ThePanelsBoxHangsFromItsOriginWhereTheDecoratingPanelsBoxIsCentredOnIt) {
    const double halfWidth = (screen().screenWidth + 40) / 2;
    EXPECT_THAT(panelBoxFromOrigin(), ElementsAre(-halfWidth, 0, halfWidth, 140));

    // Baking clears the first panel off the stage; otherwise the search could stop at its box and
    // never reach that of Step13.
    bake();
    play<Step13>(waffle, complete);
    EXPECT_THAT(panelBoxFromOrigin(), ElementsAre(-halfWidth, -70, halfWidth, 70));
}

TEST_F(PlatingTest, FallingLayersLandAfterTheStepHasGone) {
    // SetUp() does not keep the step, so it is fetched as the second child, after the waffle. The
    // cast to a reference throws if something else lies there.
    Step9& step = dynamic_cast<Step9&>(*stage().childAt(2));
    advance(1000ms);
    tapFrame("tab_layers_notpressed");
    tapFrame("bt_layerthree_notpressed");
    // Stopped right after the tap, with no time for the layers to fall, so the falling must go on
    // without the step.
    step.gameObject_stop();
    advance(600ms);
    EXPECT_THAT(layerHeights(), ElementsAre(-18, -58, -98));
}

}  // namespace
}  // namespace mellotop
