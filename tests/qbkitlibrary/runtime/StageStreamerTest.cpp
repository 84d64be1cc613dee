/*
 * Moves a group sideways and checks which buffered records the streamer turns into display items,
 * and when it takes those items away. Stage events reach a listener on the runtime, which appends
 * phase and position to a string for comparison. Updates are called by hand, so the cases decide
 * when the buffer is examined.
 */
#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/runtime/QBStage.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class StageStreamer : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        world = newGroup();
        runtime().addEventListener<StageEvent>(*this, [this](const StageEvent& event) {
            // Indexed by the phase's numeric value, so the names must stay in the order of the
            // enumeration. An event without an item is written with 0.
            constexpr std::array names{"add", "remove", "didRemove", "lowBuffer"};
            heard += fmt::format("{}{} ", names[static_cast<std::size_t>(event.phase)], event.item ? event.item->x : 0);
        });
    }

    /// A record for a square, 20 wide, at that x. The insert frame reaches from -30 to 350.
    static QBStage::Params squareAt(double x) {
        auto params = std::make_shared<StageItemParams>();
        params->triggerX = x;
        params->triggerWidth = 20;
        params->newItem = [](const StageItemParams& own) { return newRect({own.triggerX, 0}, {20, 20}); };
        return params;
    }

    Weak<Group> world;
    std::string heard;
};

TEST_F(StageStreamer, ItemsComeAndGoAsTheGroupMoves) {
    QBStage streamer(*world, {.stageExitOffsetLeft = -100});
    // A record at 360 has its left edge at 350 and just touches the insert frame; at 361 it misses
    // by one and waits.
    for (const double x : {0, 360, 361}) streamer.addParamsToBuffer(squareAt(x));
    const auto far = squareAt(900);
    // Being removable and out of reach, this record is discarded by init, which leaves the one at
    // 361 in the buffer.
    far->isRemovable = true;
    streamer.addParamsToBuffer(far);
    streamer.init();
    EXPECT_EQ(streamer.itemParamsBuffer().size(), 1u);
    EXPECT_EQ(streamer.lastItem()->x, 360);

    // The first square's right edge is now at 10 - 110 = -100, exactly on the exit limit, so it
    // stays. One unit further it goes.
    world->x = -110;
    streamer.update();
    EXPECT_EQ(std::exchange(heard, {}), "add0 add360 add361 ");
    world->x = -111;
    streamer.removeItemOnUpdate(streamer.lastItem());
    streamer.update();
    EXPECT_EQ(heard, "remove361 didRemove361 remove0 didRemove0 ");
    EXPECT_EQ(world->numChildren(), 1);
    // The frame is given in the group's coordinates: -30 + 111 = 81.
    EXPECT_EQ(streamer.getInsertFrame().xMin, 81);
}

TEST_F(StageStreamer, ARecordWaitsItsTicks) {
    QBStage streamer(*world);
    const auto params = squareAt(0);
    params->triggerTick = 3;
    streamer.addParamsToBuffer(params);
    // Tick 10 is already above 3, so the wait is not measured from zero. Tick 12 is two later, one
    // short; the update without a number supplies the third.
    streamer.update(10);
    streamer.update(12);
    EXPECT_FALSE(streamer.firstItem());
    streamer.update();
    EXPECT_TRUE(streamer.firstItem());
}

TEST_F(StageStreamer, AsksForRecordsAndToleratesListenersThatAddThem) {
    QBStage streamer(*world, {.minimumBufferSize = 1,
                              .addNewItemParamsToBuffer = [](QBStage& own) { own.addParamsToBuffer(squareAt(5)); }});
    world->addEventListener<StageEvent>(*this, [&](const StageEvent& event) {
        // Adds a record while the streamer is inserting another, so its walk over the buffer must
        // tolerate growth. The new record also keeps the buffer at its minimum of one, which is
        // why "lowBuffer" is heard once.
        if (event.phase == StageEvent::Phase::add) streamer.addParamsToBuffer(squareAt(700));
    });
    streamer.update();
    streamer.update();
    EXPECT_EQ(streamer.itemParamsBuffer().at(0)->triggerX, 700);
    // Finishing removes the shown item with its events and clears the waiting record without one.
    streamer.finish();
    EXPECT_EQ(heard, "lowBuffer0 add5 remove5 didRemove5 ");
    EXPECT_TRUE(streamer.itemParamsBuffer().empty());
}

}  // namespace
}  // namespace qb
