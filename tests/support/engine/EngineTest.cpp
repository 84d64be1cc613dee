/*
 * Runs an application runtime inside a test, with time that moves on as the test ticks it. The
 * constructor only prepares folders and options; restart() then builds the runtime, collects its
 * errors, provides the fake device and lets the fixture launch. The input helpers feed the runtime
 * and tick it before they return.
 */
#include "support/engine/EngineTest.hpp"

#include <fstream>

#include "engine/net/Http.hpp"
#include "support/engine/FakeNative.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path builtResources() {
    // The assets folder lies beside the executable's grandparent folder: /b/x/y/run gives
    // /b/assets. The canonical path is absolute, so links made from it hold wherever they are
    // placed.
    return fs::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
}

}  // namespace

EngineTest::EngineTest() {
    options.resourcesFolder = folder.path() / "resources";
    options.documentsFolder = folder.path() / "documents";
    options.temporaryFolder = folder.path() / "temporary";
    options.wallClock = [this] { return wallTime; };
    options.console = [this](std::string_view line) { console.emplace_back(line); };
    fs::create_directory_symlink(builtResources(), options.resourcesFolder);
    fs::create_directory(options.documentsFolder);
    fs::create_directory(options.temporaryFolder);
}

void EngineTest::TearDown() {
    // The runtime goes before the check, so an error reported during its destruction still counts.
    kill();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unhandled errors";
}

void EngineTest::restart() {
    quit();
    runtime_ = std::make_unique<Runtime>(options);
    // Attached before launch(), so that errors raised while the fixture launches are collected
    // too.
    runtime_->addEventListener<UnhandledErrorEvent>(
        *this, [this](const UnhandledErrorEvent& event) { errors_.push_back(event.errorMessage); });
    provide<Native, FakeNative>();
    launch();
}

void EngineTest::quit() {
    // The first restart(), from SetUp(), finds no runtime to exit.
    if (runtime_) runtime_->exit();
    kill();
}

void EngineTest::kill() { runtime_.reset(); }

void EngineTest::tick(int count) {
    for (int i = 0; i < count; ++i) {
        wallTime += std::chrono::ceil<WallTime::duration>(tickLength);
        runtime_->tick();
    }
}

void EngineTest::advance(Millis time) {
    // Multiplying the tick count, rather than summing lengths, keeps rounding errors from piling
    // up.
    for (int ticks = 0; !hasReached(ticks * tickLength, time); ++ticks) tick();
}

void EngineTest::awaitHttp() {
    while (http().pendingCount() > 0 && !runtime_->isSuspended()) {
        http().waitForTransfers();
        tick();
    }
}

void EngineTest::touch(TouchPhase phase, Point at, Input::Finger finger) {
    runtime_->input().touch(phase, at, finger);
    tick();
}

void EngineTest::tap(Point at) {
    touchDown(at);
    touchUp(at);
}

void EngineTest::drag(Point from, Point to, int steps) {
    touchDown(from);
    // Four steps from x = 0 to 100 move to 25, 50, 75 and 100; with the touch down and the lift
    // that takes six ticks.
    for (int step = 1; step <= steps; ++step) touchMove(from + (to - from) * (static_cast<double>(step) / steps));
    touchUp(to);
}

void EngineTest::pressKey(const std::string& name) {
    runtime_->input().key({name, KeyEvent::Phase::down});
    runtime_->input().key({name, KeyEvent::Phase::up});
    tick();
}

bool EngineTest::printed(std::string_view text) const {
    return std::ranges::any_of(console, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void EngineTest::writeResource(const std::string& name, std::string_view bytes) {
    // The path may be a link to the built file, and writing through it would change that file for
    // every test.
    removeResource(name);
    std::ofstream(ownResource(name), std::ios::binary) << bytes;
}

void EngineTest::removeResource(const std::string& name) { fs::remove(ownResource(name)); }

// The resources start as one link to the built ones. Each folder on the way to the file becomes a folder of links.
fs::path EngineTest::ownResource(const std::string& name) {
    fs::path path = options.resourcesFolder;
    // For "assets/ui/a.png" the steps are "ui" and "a.png": first the root link and then the "ui"
    // link are opened up into folders, while a.png itself stays a link.
    for (const fs::path& step : fs::path(name.starts_with("assets/") ? name.substr(7) : name)) {
        if (fs::is_symlink(path)) {
            const fs::path built = fs::read_symlink(path);
            fs::remove(path);
            fs::create_directory(path);
            for (const auto& entry : fs::directory_iterator(built))
                fs::create_symlink(entry, path / entry.path().filename());
        }
        // Does nothing to an existing folder; it matters for a new resource in a folder that the
        // built ones lack.
        fs::create_directory(path);
        path /= step;
    }
    return path;
}

}  // namespace engine
