/*
 * Checks how the old tab bar lays out its tabs and how a press, a silent selection and a wrong
 * index change which tab is selected. Tab ids and the index of pressButton count from 1.
 */
#include "OldWidgetTest.hpp"

namespace qb::old::widget {

TEST_F(OldWidgetTest, TabsShareTheBarUpToTheirLargestWidth) {
    const auto firstOf = [&](std::size_t count) {
        return widgets().newTabBar({.buttons = std::vector<TabOptions>(count)})->buttons().front()->contentBounds();
    };
    // Five tabs share 300 at 60 each. Two stop at 120 each, 240 together, and are centred in 320
    // with 40 left on each side.
    EXPECT_EQ(firstOf(5), (Bounds{10, 2, 70, 48}));
    EXPECT_EQ(firstOf(2), (Bounds{40, 2, 160, 48}));
}

TEST_F(OldWidgetTest, APressSelectsOneTabAndGoesNoFurther) {
    writeResource("up.png", pngOf({8, 8}, Color{1, 0, 0}));
    writeResource("down.png", pngOf({8, 8}, Color{0, 1, 0}));
    std::string pressed;
    runtime().addEventListener<TouchEvent>(*this, [&](const TouchEvent&) { pressed += "through"; });
    const TabOptions tab{
        .up = "up.png", .down = "down.png", .selected = true, .onPress = [&](Tab& target) { pressed += target.id; }};
    const auto bar = widgets().newTabBar({.top = 400, .buttons = {tab, tab}});

    tap(Point{270, 425});
    tap(Point{270, 425});
    // This hits the bar left of its first tab at 40: no tab is pressed, and the touch does not go
    // through either.
    tap(Point{10, 425});
    EXPECT_THAT(colorAt({100, 425}), isColor({1, 0, 0}));
    EXPECT_THAT(colorAt({220, 425}), isColor({0, 1, 0}));

    bar->pressButton(1, false);
    EXPECT_TRUE(bar->buttons()[0]->selected());
    bar->buttons()[1]->onSelection();
    EXPECT_FALSE(bar->buttons()[0]->selected());
    EXPECT_TRUE(bar->buttons()[1]->selected());
    bar->pressButton(3);
    EXPECT_FALSE(bar->buttons()[0]->selected());
    EXPECT_TRUE(printed("Specified tab button '3' does not exist."));
    // Two taps and the direct onSelection call make three presses; pressButton with false selects
    // silently.
    EXPECT_EQ(pressed, "222");
}

}  // namespace qb::old::widget
