/*
 * Checks how sprites step through their sequences, by comparing a log of events with the order
 * expected. The fixture's logged() builds a sprite on the three striped frames and adds a listener
 * that appends each event to the log. Tests then play, pause, change or remove the sprite while
 * time passes, and look at the log or at the colour shown.
 */
#include "RenderTest.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
namespace {

using Direction = SpriteSequence::Direction;

class SpriteTest : public RenderTest {
protected:
    /// A sprite that notes each event's phase and the frame then shown in `log`.
    Ref<Sprite> logged(std::vector<SpriteSequence> sequences) {
        auto sprite = make<Sprite>(stripes(), std::move(sequences));
        sprite->addEventListener<SpriteEvent>(*this, [this](const SpriteEvent& event) {
            // Indexed by the phase's number, so the names must keep the order of the enum.
            constexpr std::array names{"began", "next", "bounce", "loop", "ended"};
            log += fmt::format("{}{} ", names.at(static_cast<std::size_t>(event.phase)), event.target->frame());
        });
        return sprite;
    }

    std::string log;
};

TEST_F(SpriteTest, PlaysItsLoopsAndReportsEachStep) {
    // The numbers in the log are places within the sequence, not frames of the sheet: "brief" logs
    // 1 and 2 though both show frame 2. It also reports every step when its time is shorter than a
    // tick. With 200 ms a frame, "endless" steps at 200, 400 and 600 within the 700 allowed.
    const std::vector<std::pair<SpriteSequence, std::string>> cases{
        {{"once", {1, 2, 3}, 300ms, 1}, "began1 next2 next3 ended3 "},
        {{"twice", {1, 2}, 200ms, 2}, "began1 next2 loop1 next2 ended2 "},
        {{"endless", {1, 2}, 400ms}, "began1 next2 loop1 next2 "},
        {{"bounce", {1, 2, 3}, 300ms, 1, Direction::bounce}, "began1 next2 bounce3 next2 next1 ended1 "},
        {{"brief", {2, 2}, 1ms, 1}, "began1 next2 ended2 "},
        {{"single", {1}, 0ms, 2, Direction::bounce}, "began1 loop1 ended1 "},
    };
    for (const auto& [sequence, events] : cases) {
        log.clear();
        const auto sprite = logged({sequence});
        sprite->play();
        advance(700ms);
        EXPECT_EQ(log, events) << sequence.name;
        sprite->removeSelf();
    }
}

TEST_F(SpriteTest, StandsStillUntilPlayedPausesAndStartsAgainAfterItsEnd) {
    const auto sprite = logged({{"red", {1}}, {"open", {2, 1}, 200ms, 1}});
    sprite->setSequence("open");
    advance(500ms);
    EXPECT_THAT(colorAt({3, 3}), isColor(white));

    sprite->play();
    advance(50ms);
    sprite->pause();
    advance(500ms);
    sprite->play();
    advance(50ms);
    // The two stretches of 50 ms add up to one frame's 100, so the pause neither counts nor starts
    // the sequence over, and no second "began" is logged.
    EXPECT_THAT(colorAt({3, 3}), isColor(red));

    advance(100ms);
    EXPECT_FALSE(sprite->isPlaying());
    sprite->play();
    tick();
    EXPECT_EQ(log, "began1 next2 ended2 began1 ");
}

TEST_F(SpriteTest, AListenerMayChangeTheSequenceOrRemoveTheSprite) {
    // Both frames fit into one tick, so steps would still be due when the listener acts on
    // "began"; they must be dropped.
    const auto sprite = logged({{"fast", {1, 2}, 2ms}, {"still", {3}}});
    const Listener change = sprite->addEventListener<SpriteEvent>(
        *this, [](const SpriteEvent& event) { event.target->setSequence("still"); });
    sprite->play();
    tick(3);
    EXPECT_EQ(sprite->frameIndex(), 3);

    change.remove();
    sprite->addEventListener<SpriteEvent>(*this, [](const SpriteEvent& event) { event.target->removeSelf(); });
    sprite->setSequence("fast");
    sprite->play();
    tick(3);
    EXPECT_EQ(log, "began1 began1 ");
}

TEST_F(SpriteTest, RefusesASequenceWithoutItsFrames) {
    EXPECT_THROW(logged({{"empty", {}}}), Error);
    // The sheet has three frames, so 4 is refused when the sprite is made, before anything plays.
    EXPECT_THROW(logged({{"beyond", {1, 4}}}), Error);
}

}  // namespace
}  // namespace engine
