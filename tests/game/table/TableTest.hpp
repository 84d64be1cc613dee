/*
 * Gives the table tests a launched game, a baked waffle and a fake tracker to read analytics from.
 * Baking clears the stage and makes a new waffle, after which a step is made and started by hand
 * with whatever arguments it takes. The fixture keeps hold of both until the next one replaces
 * them or the test ends, and its completion callback counts how often a step reports that it is
 * done.
 */
#pragma once

#include "game/config/QBAudioConfig.hpp"
#include "game/kitchen/waffle/Waffle.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"
#include "support/engine/Pixels.hpp"
#include "support/game/GameTest.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"

namespace mellotop {

/// A baked waffle, on which one step at a time is played without the driver.
class TableTest : public GameTest {
protected:
    void launch() override {
        // Provided before the game launches, so that events sent during the launch reach the fake
        // too.
        tracker = &provideFakeTracker();
        GameTest::launch();
        analytics().initCollectingHits();
        particles().StartAutoUpdate();
    }
    void SetUp() override {
        GameTest::SetUp();
        bake();
    }

    /// Clears the table and puts a new waffle on it.
    void bake(Ingredient dough = Ingredient::kVanilla, MoldShape shape = MoldShape::kRound) {
        stage().removeChildren();
        waffle = make<Waffle>(shape, dough);
        completions = 0;
    }

    template <class Step, class... Args>
    Step& play(const Args&... args) {
        const auto step = make<Step>(args...);
        // Keeps the step alive even after it has removed itself, so the returned reference stays
        // good until the next play() or TearDown().
        step_ = step;
        step->gameObject_start();
        return *step;
    }

    void tapNext() { tapFrame("bt_forward_notpressed"); }
    void suspendAndResume() {
        runtime().suspend();
        runtime().resume();
    }

    /// The analytics events since the last call, as "category|action|label|value".
    std::vector<std::string> takeEvents() {
        std::vector<std::string> events;
        for (const std::string& call : tracker->takeCalls()) {
            // "event " has six characters, so "event A|B||" becomes "A|B||". Other calls, such as
            // those for screens, are taken off the tracker as well and dropped.
            if (call.starts_with("event ")) events.push_back(call.substr(6));
        }
        return events;
    }

    void TearDown() override {
        // Step and waffle are let go while the game they belong to still exists.
        step_.reset();
        waffle.reset();
        GameTest::TearDown();
    }

    Ref<Waffle> waffle;
    int completions = 0;
    const std::function<void()> complete = [this] { ++completions; };
    FakeTracker* tracker = nullptr;

private:
    Ref<DisplayObject> step_;
};

}  // namespace mellotop
