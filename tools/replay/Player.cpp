/*
 * Runs the game on a clock that moves when tick is called. Gestures come down to report, which
 * hands a touch to the runtime, and tick, which advances the time, runs the game and then carries
 * out an exit that it asked for. A null runtime_ means that the game has quit: input is dropped,
 * but the clock still advances. The first unhandled error is kept, across restarts too, until
 * throwIfUnhandled turns it into an exception.
 */
#include "replay/Player.hpp"

#include "engine/base/Error.hpp"
#include "engine/desktop/DesktopServices.hpp"
#include "engine/native/Native.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/Start.hpp"
#include "game/kitchen/ScreenGame.hpp"

namespace replay {
namespace {

/// "Screens.ScreenHome.ScreenHome" is shown as "ScreenHome".
std::string shortName(const std::string& name) { return name.empty() ? "none" : name.substr(name.rfind('.') + 1); }

}  // namespace

// The complement gives the monkey another seed than the game's: for 1 it is 2^64 - 2. A restart
// seeds the game afresh but leaves the dice where they are.
Player::Player(PlayerOptions options) : options_(std::move(options)), dice_(~options_.seed) { restart(); }

Player::~Player() { quit(); }

void Player::restart() {
    quit();
    // After quit a farewell may still be showing on a runtime of its own; that one has to go too
    // before the next is made.
    runtime_.reset();
    isSayingFarewell_ = false;
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
        .resourcesFolder = options_.resourcesFolder,
        .documentsFolder = options_.dataFolders.documents,
        .temporaryFolder = options_.dataFolders.temporary,
        .screenPixels = options_.screenPixels,
        .device = {.isSimulator = options_.isSimulator},
        .wallClock = [this] { return wallTime_; },
        .seed = options_.seed,
    });
    runtime_->addEventListener<engine::UnhandledErrorEvent>(*this, [this](const engine::UnhandledErrorEvent& event) {
        if (!unhandled_) unhandled_ = event.errorMessage;
    });
    engine::provideDesktopServices({.photoFolder = options_.dataFolders.photos.value_or(""), .reachesOutside = false});
    engine::startWithDesktopServices(mellotop::start);
    // The library seeds the random source from the clock, which here is the same in every run.
    runtime_->random().seed(options_.seed);
    runtime_->start();
}

// The first call gives up the game's runtime and may get one back that shows the farewell. Until a
// second call closes that, isRunning stays true and ticks go on.
void Player::quit() {
    if (runtime_ && !isSayingFarewell_) {
        runtime_ = engine::exitSayingFarewell(std::move(runtime_));
        isSayingFarewell_ = runtime_ != nullptr;
    } else {
        runtime_.reset();
        isSayingFarewell_ = false;
    }
}

void Player::suspend() {
    if (runtime_) runtime_->suspend();
}

void Player::resume() {
    if (runtime_) runtime_->resume();
}

void Player::tick() {
    // Rounded up to the wall clock's unit, so that the wall clock does not fall behind the ticks.
    wallTime_ += std::chrono::ceil<engine::WallTime::duration>(engine::tickLength);
    if (!runtime_) return;
    runTick();
    // Looked at after the tick, so that the runtime is not destroyed while it is still running.
    if (engine::native().isExitRequested()) quit();
}

void Player::wait(engine::Millis time) {
    // Multiplying the count of ticks, rather than adding up their lengths, keeps rounding errors
    // from piling up.
    for (double ticks = 0; !engine::hasReached(ticks * engine::tickLength, time); ++ticks) tick();
}

void Player::report(engine::TouchPhase phase, engine::Point at, engine::Input::Finger finger) {
    // Finger 0 is tracked even if the touch is dropped below, because lift and glide start from
    // its last place. Both an end and a cancel mark it as up.
    if (finger == 0) {
        finger_ = at;
        if (phase != engine::TouchPhase::moved) isFingerDown_ = phase == engine::TouchPhase::began;
    }
    if (runtime_ && !runtime_->isSuspended()) runtime_->input().touch(phase, at, finger);
}

void Player::touch(engine::TouchPhase phase, engine::Point at, engine::Input::Finger finger) {
    report(phase, at, finger);
    tick();
}

void Player::glide(engine::Point to, int ticks) {
    // Copied, because each touch overwrites finger_. From x = 100 to 200 in 4 ticks the steps are
    // 125, 150, 175 and 200.
    const engine::Point from = finger_;
    for (int step = 1; step <= ticks; ++step) {
        touch(engine::TouchPhase::moved, from + (to - from) * (static_cast<double>(step) / ticks));
    }
}

void Player::tap(engine::Point at) {
    touch(engine::TouchPhase::began, at);
    lift();
}

void Player::pressBack() {
    if (runtime_ && !runtime_->isSuspended()) {
        runtime_->input().key({"back", engine::KeyEvent::Phase::down});
        runtime_->input().key({"back", engine::KeyEvent::Phase::up});
    }
    tick();
}

void Player::shoot(const std::string& name) {
    engine::expect(runtime_, "the game has quit");
    engine::expect(name.find('/') == std::string::npos, "the name of a shot holds no '/'");
    const std::filesystem::path path = options_.shotsFolder / (name + ".png");
    // Ignored on purpose: if the folder cannot be made, saving fails and gives the one message
    // that names the file.
    std::error_code reportedBySaving;
    create_directories(options_.shotsFolder, reportedBySaving);
    engine::expect(engine::saveScreenshot(path), "cannot write {}", path.string());
}

std::string Player::state() const {
    if (!runtime_) return "scene=none overlay=none step=none objects=0 textures=0";
    const engine::LiveCounts alive = runtime_->liveCounts();
    return fmt::format("scene={} overlay={} step={} objects={} textures={}",
                       shortName(engine::scenes().currentSceneName()), shortName(engine::scenes().overlayName()),
                       shortName(mellotop::currentStepName()), alive.objects, alive.textures);
}

void Player::throwIfUnhandled() const {
    if (unhandled_) throw engine::Error("unhandled error: " + *unhandled_);
}

}  // namespace replay
