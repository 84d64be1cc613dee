#include "TableTest.hpp"
#include "game/kitchen/plating/Step9.hpp"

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
    EXPECT_EQ(waffle->childAt(1), findFrame("base_red"));
    EXPECT_FALSE(findFrame("base_pink"));

    tapNext();
    EXPECT_THAT(takeEvents(), Not(Contains("SkipStep|ChooseBaseLayerStep||")));
}

TEST_F(PlatingTest, LayersComeAndGoInAnyOrder) {
    advance(1000ms);
    tapFrame("tab_layers_notpressed");
    EXPECT_FALSE(findFrame("arrowleft") || findFrame("arrowright"));
    const std::vector<double> stack{-18, -58, -98};
    for (const auto& [name, count] :
         {std::pair{"three", 3}, {"three", 3}, {"two", 2}, {"three", 3}, {"one", 1}, {"two", 2}}) {
        tapFrame(fmt::format("bt_layer{}_notpressed", name));
        advance(520ms);
        EXPECT_EQ(waffle->numLayers(), count);
        EXPECT_EQ(layerHeights(), std::vector(stack.begin(), stack.begin() + count)) << name;
    }
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXWaffleLayerFall));
}

TEST_F(PlatingTest, FallingLayersLandAfterTheStepHasGone) {
    Step9& step = dynamic_cast<Step9&>(*stage().childAt(2));
    advance(1000ms);
    tapFrame("tab_layers_notpressed");
    tapFrame("bt_layerthree_notpressed");
    step.gameObject_stop();
    advance(600ms);
    EXPECT_THAT(layerHeights(), ElementsAre(-18, -58, -98));
}

}  // namespace
}  // namespace mellotop
