/*
 * Checks the old transition and trials modules along with the names that load them. The transition
 * tests start tweens and then ask each handle, which is true while its tween runs, what a
 * cancellation has ended. The trials tests move the wall clock by hand and read the count back
 * from the credits store, so whatever was earned has to pass through check() or update() first.
 */
#include <gmock/gmock.h>

#include "engine/display/Group.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/old/OldModules.hpp"
#include "qbkitlibrary/old/style/QBStyleV1.hpp"
#include "qbkitlibrary/old/transition/QBTransitionV1.hpp"
#include "qbkitlibrary/old/trials/QBTrialsManagerV1.hpp"
#include "qbkitlibrary/storage/QBCredits.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb::old {
namespace {

using OldStyleNamesTest = LibraryTest;

TEST_F(OldStyleNamesTest, VersionedNamesLoadTheOldModulesAndPlainOnesTheCurrent) {
    defineOldModules();
    auto& loader = require<QBRequire>();
    EXPECT_TRUE(loader.load<DefaultStyleSheet>("qbkitlibrary.QBStyle"));
    EXPECT_TRUE(loader.load<ClassModule<TransitionControls>>("qbkitlibrary.QBTransition"));
    const auto trials = loader.load<ClassModule<QBTrialsManager>>("qbkitlibrary.QBTrialsManager");
    ASSERT_TRUE(trials);
    EXPECT_TRUE(trials->create(QBTrialsManagerParams{.trialsCredit = "trials"}).isMin());
    // Has to be asked before the versioned names are loaded below; it shows that the plain names
    // didn't bring in the old module.
    EXPECT_FALSE(findModule<QBTransitionV1>());

    EXPECT_TRUE(loader.load<QBStyleV1>("qbkitlibrary.QBStyle-v1"));
    EXPECT_TRUE(loader.load<QBTransitionV1>("qbkitlibrary.QBTransition-v1"));
    EXPECT_TRUE(loader.load<QBTrialsManagerV1>("qbkitlibrary.QBTrialsManager-v1"));
}

using OldTransitionTest = LibraryTest;

TEST_F(OldTransitionTest, CancelAllEndsEveryTweenSinceLoadingThatDidNotStayOffTheList) {
    const auto object = newGroup();
    // Started before the old module is first required, so the module doesn't know of it and
    // cancelAll() leaves it running. The engine's tween further down starts later and is caught,
    // though it wasn't made through the module.
    const Tween earlier = tweenTo(*this, object, {.x = 1});
    auto& transition = require<QBTransitionV1>();
    const Tween unlisted = transition.to(*this, object, {.y = 1}, QBTransitionV1::Add::no);
    const Tween ofTheEngine = tweenTo(*this, object, {.alpha = 0});
    const Tween unlistedFrom = transition.from(*this, object, {.xScale = 2}, QBTransitionV1::Add::no);
    const Tween listed = transition.from(*this, object, {.rotation = 90});
    // A tween made with from() puts the starting value on the object at once.
    EXPECT_EQ(object->rotation, 90);

    qb::old::QBTransitionV1::cancel();
    transition.cancelAll();
    EXPECT_TRUE(earlier && unlisted && unlistedFrom);
    EXPECT_FALSE(ofTheEngine || listed);
}

TEST_F(OldTransitionTest, ADissolveFadesBothObjectsAndIsCancelledAsOne) {
    const auto source = newGroup();
    const auto destination = newGroup();
    auto& transition = require<QBTransitionV1>();
    transition.dissolve(*this, source, destination, 400ms, 100ms);
    // After the delay of 100 ms, a quarter of the 400 ms has passed: the source is down to 0.75
    // and the destination up to 0.25. The second that follows would finish the fade if either half
    // had escaped the cancellation.
    advance(200ms);
    transition.cancelAll();
    advance(1s);
    EXPECT_NEAR(source->alpha, 0.75, 0.05);
    EXPECT_NEAR(destination->alpha, 0.25, 0.05);
}

TEST_F(OldTransitionTest, SlotsCountFromOneAndAnIdCancelsItsEarlierTween) {
    const auto start = [this] { return tweenValue(*this, {}); };
    const Tween first = start();
    const Tween second = start();
    const Tween replaced = start();
    const Tween named = start();
    TransitionControlsV1 controls;
    EXPECT_EQ(controls.startTransition(first), ControlId(1));
    EXPECT_EQ(controls.startTransition(second), ControlId(2));
    controls.startTransition("move", replaced);
    // Using "move" again cancels the tween that held it, while the unknown id below is ignored.
    // Cancelling 1 ends the first tween and leaves slot 2 alone.
    controls.startTransition("move", named);
    controls.cancelTransition("other");
    controls.cancelTransition(1);
    EXPECT_FALSE(first || replaced);
    EXPECT_TRUE(second && named);
    controls.cancelAllTransitions();
    EXPECT_FALSE(second || named);
}

class OldTrialsTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        provide<QBTrialsManagerV1Config>(QBTrialsManagerV1Config{"trials"});
    }
    static QBTrialsManagerV1& trials() { return require<QBTrialsManagerV1>(); }
    // Moves the clock, which may also go back, and lets the manager count the time before the
    // credits are read. Without check() the old count would be returned.
    double countAfter(std::chrono::seconds time) {
        wallTime += time;
        trials().check();
        return credits().getCredits("trials");
    }
};

TEST_F(OldTrialsTest, WholePeriodsCountAcrossRunsAndTheRestIsDropped) {
    // Checking before init() is an error, not a count of zero.
    EXPECT_THROW(trials().check(), Error);
    trials().init();
    EXPECT_EQ(countAfter(0s), 0);
    // A trial takes 10 seconds, so 25 seconds give 2 and the remaining 5 are dropped. That is why
    // 4 seconds later, after a restart, 6 are left to wait rather than 1.
    EXPECT_EQ(countAfter(25s), 2);

    kill();
    wallTime += 4s;
    restart();
    trials().init();
    EXPECT_EQ(trials().timeToUpdate(), 6s);
    // Turning the clock back takes nothing away but lengthens the wait by the same amount, from 6
    // to 30 seconds.
    EXPECT_EQ(countAfter(-24s), 2);
    EXPECT_EQ(trials().timeToUpdate(), 30s);
    EXPECT_EQ(countAfter(30s), 3);
}

TEST_F(OldTrialsTest, TheCountHasAnUpperBoundOnlyAndTimeSpentFullEarnsNothing) {
    trials().init({.trialsForUpdate = 2});
    credits().setCredits("trials", -9);
    trials().update();
    // An update adds 2 even below zero and doesn't lift the count to 0 first.
    EXPECT_EQ(credits().getCredits("trials"), -7);
    credits().setCredits("trials", 40);
    // 10 trials are missing up to the limit of 50, which takes 5 updates of 2 at 10 seconds each.
    // The 70 seconds below would give 54, and the limit holds it at 50.
    EXPECT_EQ(trials().timeToFullTrials(), 50s);
    EXPECT_EQ(countAfter(70s), 50);

    // A count set above the limit is neither cut back nor raised. Periods still pass meanwhile:
    // after 34 seconds three are used up, the rest of 4 is dropped and the wait is a full 10
    // again.
    credits().setCredits("trials", 60);
    EXPECT_EQ(trials().timeToFullTrials(), 0s);
    EXPECT_EQ(countAfter(4s), 60);
    EXPECT_EQ(trials().timeToUpdate(), 6s);
    EXPECT_EQ(countAfter(30s), 60);
    EXPECT_EQ(trials().timeToUpdate(), 10s);
}

}  // namespace
}  // namespace qb::old
