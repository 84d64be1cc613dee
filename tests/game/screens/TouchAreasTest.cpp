/*
 * Checks that the place where a touch begins decides its whole course: from an open area it is
 * heard even after moving to a barred spot, and from a barred spot it stays unheard even inside
 * the area.
 */
#include "engine/display/TouchArea.hpp"
#include "game/screens/TouchAreas.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using TouchAreasTest = GameTest;

TEST_F(TouchAreasTest, ATouchPassesOrNotByWhereItBegan) {
    int heard = 0;
    make<TouchArea>(Bounds{0, 0, 320, 480})->addEventListener<TouchEvent>(*this, [&](const TouchEvent&) { ++heard; });
    const TouchArea guarded(Bounds{0, 0, 200, 200});
    TouchAreas::create({.group = guarded, .areas = {{100, 200, 140, 240}}});

    constexpr Point inArea{120, 220};
    constexpr Point barred{200, 300};
    constexpr Point beyond{20, 20};
    // Three events are the down, the move and the up.
    for (const auto& [from, to, events] : {std::tuple{inArea, barred, 3}, {barred, inArea, 0}, {beyond, beyond, 3}}) {
        heard = 0;
        touchDown(from);
        touchMove(to);
        touchUp(to);
        EXPECT_EQ(heard, events) << from.x;
    }
}

}  // namespace
}  // namespace mellotop
