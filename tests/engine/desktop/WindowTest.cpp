/*
 * Checks what lies between the operating system and the engine on a desktop: turning SDL events
 * into touches and keys, the window and its loop, the pace of ticks, and the folders for data and
 * resources. Window tests push events into SDL's queue, have WindowEvents poll them, and read what
 * the runtime's listeners heard after a tick. The pacer gets made-up times, so its test needs no
 * waiting.
 */
#include <cstdlib>

#include <SDL2/SDL_events.h>

#include "engine/base/Error.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/desktop/DesktopFolders.hpp"
#include "engine/desktop/TickPacer.hpp"
#include "engine/desktop/WindowEvents.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gl/GlWindow.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A window of 1000 by 480 whose picture has twice the pixels, as on a dense display.
class WindowEventsTest : public EngineTest {
protected:
    WindowEventsTest() { options.screenPixels = {2000, 960}; }

    void launch() override {
        // Without this the finger that lands while the mouse button is held would not be heard as
        // a second touch.
        runtime().input().isMultitouch = true;
        runtime().addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            heard.push_back(fmt::format("{} {} {:.0f},{:.0f}", event.id,
                                        phases.at(static_cast<std::size_t>(event.phase)), event.x, event.y));
        });
        runtime().addEventListener<KeyEvent>(*this, [this](const KeyEvent& event) { heard.push_back(event.keyName); });
    }

    void send(std::vector<SDL_Event> happenings) {
        for (SDL_Event& event : happenings) SDL_PushEvent(&event);
        // Polling hands the events to the runtime and the tick delivers them, so all events of one
        // call fall into the same tick.
        events.poll();
        tick();
    }

    // Declared before the events, which refer to it, so it is also destroyed after them.
    GlWindow window{{.size = {1000, 480}, .offscreen = true}};
    WindowEvents events{window};
    std::vector<std::string> heard;
};

SDL_Event button(Uint8 which, bool isDown, int x, int y) {
    return {.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                       .button = which,
                       .state = isDown,
                       .x = x,
                       .y = y}};
}

SDL_Event motion(Uint32 buttons, int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}};
}

SDL_Event windowChange(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

TEST_F(WindowEventsTest, TheLeftButtonAndFingersAreTouchesInContentCoordinates) {
    // The content is 320 wide in the middle of 1000 points, so x loses 340: 500 becomes 160, and
    // the finger at 0.6 x 1000 = 600 becomes 260. Hovering and the right button are ignored. The
    // two moves in one tick arrive as one, at the last place, even above the window's edge.
    send({motion(0, 1, 1),
          button(SDL_BUTTON_RIGHT, true, 2, 2),
          button(SDL_BUTTON_LEFT, true, 500, 100),
          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.6F, .y = 0.5F}},
          motion(SDL_BUTTON_LMASK, 510, 100),
          motion(SDL_BUTTON_LMASK, 520, -30),
          button(SDL_BUTTON_LEFT, false, 520, -30)});
    EXPECT_THAT(heard, ElementsAre("1 began 160,100", "2 began 260,240", "1 moved 180,-30", "1 ended 180,-30"));
}

TEST_F(WindowEventsTest, KeysHaveTheEnginesNames) {
    // Only the release is sent, and each key must give exactly one name.
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_LEFT, SDLK_v, SDLK_VOLUMEUP}) {
        send({{.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}});
    }
    EXPECT_THAT(heard, ElementsAre("back", "deleteBack", "left", "v", "volumeUp"));
}

TEST_F(WindowEventsTest, MinimisingSuspendsRestoringResumesAndClosingEnds) {
    send({windowChange(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(runtime().isSuspended());
    send({windowChange(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(runtime().isSuspended() || events.isClosed());
    send({{.type = SDL_QUIT}});
    EXPECT_TRUE(events.isClosed());
}

TEST_F(WindowEventsTest, TheLoopEndsWhenTheWindowClosesOrAfterItsFirstPictureIfAsked) {
    newRect({100, 100}, {50, 50});
    // Asked to stop after one picture, the loop returns by itself. Nothing has changed since, so
    // the renderer has no new frame to draw.
    runWindowLoop(window, true);
    EXPECT_FALSE(require<Renderer>().drawFrame()) << "the picture is shown already";

    SDL_Event quit{.type = SDL_QUIT};
    // Queued before the loop starts, since the loop would otherwise have nothing to end it.
    SDL_PushEvent(&quit);
    runWindowLoop(window);
}

TEST(GlWindow, OpensAfterWhatRunsWhileTheDriverLoadsOrLetsItsFailureThrough) {
    // The error thrown while the window opens must come out of the constructor, and no window may
    // count as open afterwards.
    const auto failing = [](PixelSize) { throw Error("the start fails"); };
    EXPECT_THAT(
        [&] {
            GlWindow({.size = {320, 200}, .offscreen = true}, failing);
        },
        ThrowsMessage<Error>(HasSubstr("the start fails")));
    EXPECT_FALSE(GlWindow::anyIsOpen());

    std::optional<PixelSize> planned;
    bool wasOpening = false;
    const GlWindow window({.size = {320, 200}, .offscreen = true}, [&](PixelSize pixels) {
        planned = pixels;
        // At this moment the window is on its way but not yet open. The size is known already and
        // must match the finished window.
        wasOpening = GlWindow::isOpening() && !GlWindow::anyIsOpen();
    });
    EXPECT_EQ(planned, (PixelSize{320, 200}));
    EXPECT_TRUE(wasOpening);
    EXPECT_TRUE(GlWindow::anyIsOpen() && !GlWindow::isOpening());
    EXPECT_EQ(window.pixelSize(), (PixelSize{320, 200}));
}

TEST(TickPacer, GivesSixtyTicksASecondAtAnyFrameRateAndDoesNotRushAfterAStall) {
    const TickPacer::Clock::time_point start;
    for (const auto frame : {4ms, 25ms, 50ms}) {
        TickPacer pacer(start);
        int ticks = 0;
        // At 4 ms most frames owe no tick, at 50 ms each owes three. Ten seconds at 60 a second
        // make 600 either way, give or take one at the edges.
        for (auto time = 0ms; time <= 10s; time += frame) ticks += pacer.takeDue(start + time);
        EXPECT_NEAR(ticks, 600, 1);
        // The stall of about 50 s owes some 3000 ticks. The pacer gives its limit and forgets the
        // rest, so 17 ms later just one tick is due.
        EXPECT_EQ(pacer.takeDue(start + 60s), TickPacer::mostTicksAtOnce);
        EXPECT_EQ(pacer.takeDue(start + 60s + 17ms), 1);
    }
}

TEST(WindowSize, IsTwoSensibleNumbers) {
    EXPECT_EQ(parseWindowSize("768x1024"), (PixelSize{768, 1024}));
    // Each text breaks one rule: a number is missing, there is one too many, a size is zero or
    // negative, or it is too large for an int.
    for (const char* text : {"", "640", "640x", "x960", "640x960x2", "0x0", "-640x960", "640x99999999999"}) {
        EXPECT_FALSE(parseWindowSize(text)) << text;
    }
}

TEST(DesktopFolders, FollowXdgUnlessAFolderIsNamedAndKeepTemporaryFilesPrivate) {
    const ScratchFolder home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    // The XDG rules accept only absolute paths, so this one is ignored and the cache falls back to
    // .cache in the home folder.
    setenv("XDG_CACHE_HOME", "not/absolute", 1);

    const auto usual = DesktopFolders::prepare("game", std::nullopt);
    EXPECT_EQ(usual.documents, home.path() / "data/game");
    EXPECT_EQ(usual.temporary, home.path() / ".cache/game");
    EXPECT_EQ(fs::status(usual.temporary).permissions(), fs::perms::owner_all);

    const auto named = DesktopFolders::prepare("game", home.path() / "new");
    // A named folder takes the place of all the usual ones, and the three lie directly inside it.
    for (const fs::path& folder : {named.documents, named.temporary, named.photos.value()}) {
        EXPECT_EQ(folder.parent_path(), home.path() / "new");
    }
    EXPECT_THAT([] { DesktopFolders::prepare("game", "/dev/null"); }, ThrowsMessage<Error>(HasSubstr("cannot write")));
}

TEST(DesktopFolders, ResourcesAreFoundFromWhereTheProgramReallyIs) {
    const ScratchFolder scratch;
    // The scratch folder may itself lie behind a link, so its real path is needed for the
    // comparison below.
    const fs::path prefix = fs::canonical(scratch.path());
    fs::create_directories(prefix / "bin/game");
    fs::create_directory(prefix / "assets");
    // The link lies one level above what it leads to, so a search that starts at the link would
    // look in the wrong places.
    fs::create_symlink(prefix / "bin/game", prefix / "link");
    const auto find = [&] { return findResources("game", prefix / "link"); };

    // The assets folder exists already, but without Fonts inside it doesn't count as resources.
    EXPECT_THAT(find, ThrowsMessage<Error>(HasSubstr("cannot find")));
    // In the second round both folders qualify, so this also shows that assets comes before
    // share/game.
    for (const char* folder : {"share/game", "assets"}) {
        fs::create_directories(prefix / folder / "Fonts");
        EXPECT_EQ(find(), prefix / folder);
    }
}

}  // namespace
}  // namespace engine
