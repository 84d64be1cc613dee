#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Runtime.hpp"
#include "engine/display/Stage.hpp"
#include "engine/events/Input.hpp"
#include "engine/files/ScratchFolder.hpp"

namespace engine {

/// A runtime on a virtual clock, over folders of its own. An unhandled error fails the test unless it is taken.
/// Its device is `fakeNative()`, and its audio is silent.
class EngineTest : public testing::Test, public Owner {
protected:
    EngineTest();
    void SetUp() override { restart(); }
    void TearDown() override;

    /// Called on each new runtime: where a fixture provides its doubles and configuration.
    virtual void launch() {}
    /// Ends the application, if it runs, and starts it anew over the same folders with `options` as they are now.
    void restart();
    /// Ends the application with its exit event.
    void quit();
    /// Ends the application without warning.
    void kill();

    void tick(int count = 1);
    /// Ticks until at least that much engine time has passed.
    void advance(Millis time);
    /// Ticks until every web request is answered, also those that the answers start.
    void awaitHttp();

    /// Each of these reports one step of a finger and ticks once.
    void touchDown(Point at, Input::Finger finger = 0) { touch(TouchPhase::began, at, finger); }
    void touchMove(Point to, Input::Finger finger = 0) { touch(TouchPhase::moved, to, finger); }
    void touchUp(Point at, Input::Finger finger = 0) { touch(TouchPhase::ended, at, finger); }
    void touch(TouchPhase phase, Point at, Input::Finger finger = 0);
    void tap(Point at);
    void tap(const DisplayObject& object) { tap(object.contentBounds().center()); }
    /// Comes down, moves in a straight line over `steps` ticks and lifts.
    void drag(Point from, Point to, int steps = 10);
    /// Presses and releases a key, and ticks once.
    void pressKey(const std::string& name);

    /// The messages of the unhandled errors so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }
    /// Whether a line of the console holds this text.
    bool printed(std::string_view text) const;

    /// Adds or replaces a resource file for this test alone.
    void writeResource(const std::string& name, std::string_view bytes);
    /// Takes a resource file away for this test alone.
    void removeResource(const std::string& name);

    ScratchFolder folder;
    RuntimeOptions options;
    /// The wall clock, which runs on with each tick; set it to travel in time. It starts at 2024-01-01 12:00 UTC.
    WallTime wallTime{1704110400s};
    std::vector<std::string> console;

private:
    std::filesystem::path ownResource(const std::string& name);

    std::vector<std::string> errors_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
