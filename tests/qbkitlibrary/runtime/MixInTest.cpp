/*
 * Exercises an object pool, a tracker of owner tokens and an entity driven by notifications. The
 * pool and tracker cases build up state call by call, so later expectations depend on earlier
 * calls. The entity case gathers its hooks in one string and compares it at the end.
 */
#include "qbkitlibrary/runtime/QBCache.hpp"
#include "qbkitlibrary/runtime/QBEntity.hpp"
#include "qbkitlibrary/runtime/QBTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

using MixInTest = LibraryTest;

TEST_F(MixInTest, APoolHoldsEachObjectOnceUpToItsCapacityAndHandsOutTheOldest) {
    QBCache<char> owner;
    EXPECT_EQ(owner.getObjectFromCacheId("stars"), std::nullopt);
    EXPECT_EQ(owner.getCacheForId("stars").size(), 10u);
    owner.addObjectToCacheId("stars", 'x');
    // Giving the id a capacity of 2 also drops 'x', so 'a' and 'b' fill both places and 'c' is
    // refused. The second 'a' counts as accepted because it is already held.
    owner.addCacheForId("stars", 2);

    std::vector<bool> accepted;
    for (const char object : {'a', 'b', 'c', 'a'}) accepted.push_back(owner.addObjectToCacheId("stars", object));
    EXPECT_THAT(accepted, ElementsAre(true, true, false, true));
    EXPECT_EQ(owner.getObjectFromCacheId("stars"), 'a');

    owner.addObjectToCacheId("stars", 'd');
    owner.addObjectToCacheId("sparks", 'e');
    std::string cleaned;
    // Taking 'a' out made room for 'd'. This cleanup must empty its pool, otherwise the next one
    // would append 'b' and 'd' again.
    owner.cleanupCacheId("stars", [&](char object) { cleaned += object; });
    owner.cleanupAllCaches([&](char object) { cleaned += object; });
    EXPECT_EQ(cleaned, "bde");
}

TEST_F(MixInTest, ATrackerCountsOnlyTokensThatExistAndObjectsToMisuseInDebugBuilds) {
    QBTracker locks;
    const Owner first;
    auto second = std::make_unique<Owner>();
    locks.tracker_track(first);
    locks.tracker_track(first);
    locks.tracker_track(*second);
    // One untrack undoes both tracks, since a token counts once; the second owner still keeps the
    // tracker tracked.
    locks.tracker_untrack(first);
    EXPECT_FALSE(locks.tracker_isTrackedBy(first));
    EXPECT_TRUE(locks.tracker_isTracked());

    configQB().debug = true;
    EXPECT_THROW(locks.tracker_track(*second), Error);
    EXPECT_THROW(locks.tracker_untrack(first), Error);
    // Destroying an owner that was not untracked takes it out of the count.
    second.reset();
    EXPECT_FALSE(locks.tracker_isTracked());
}

struct Enemy : QBEntity {
    void onInit() override {
        log += "init ";
        startTimer(100ms, [this] { log += "tick "; });
    }
    void onPause() override { log += "pause "; }
    void onResume() override { log += "resume "; }
    void onFinish() override {
        log += "finish ";
        finish();
    }

    std::string log;
};

TEST_F(MixInTest, AnEntityFollowsTheGameWideSignalsUntilItIsFinished) {
    const QBEntityConfig signals;
    Enemy enemy;
    enemy.init();
    // A repeated init is ignored: the log shows one "init" before the pauses.
    enemy.init();
    notifications().notify(signals.kPauseNotification);
    notifications().notify(signals.kPauseNotification);
    // The 100 ms timer stands still while paused, so its tick is logged after "resume".
    advance(1s);
    notifications().notify(signals.kResumeNotification);
    advance(1s);
    notifications().notify(signals.kRestartNotification);
    notifications().notify(signals.kGameOverNotification);
    notifications().notify(signals.kRestartNotification);
    enemy.init();
    advance(1s);

    // There is one tick and the log ends in "finish", so the timer begun by the second init does
    // not fire in the last second.
    EXPECT_EQ(enemy.log, "init pause pause resume tick finish init finish ");
    EXPECT_TRUE(notifications().empty());
}

}  // namespace
}  // namespace qb
