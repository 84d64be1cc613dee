#pragma once

#include <filesystem>
#include <optional>

#include "engine/Runtime.hpp"
#include "engine/desktop/DesktopFolders.hpp"
#include "engine/events/Input.hpp"

namespace replay {

struct PlayerOptions {
    std::filesystem::path resourcesFolder;
    engine::DesktopFolders dataFolders;
    std::filesystem::path shotsFolder = ".";
    engine::Size screenPixels{640, 960};
    std::uint64_t seed = 1;
    bool isSimulator = false;
};

/// The real game in the hands of a script: without a screen or sound, on a virtual clock.
/// Once the game has quit by itself, time passes and fingers touch nothing until `restart`.
class Player : public engine::Owner {
public:
    explicit Player(PlayerOptions options);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void restart();
    /// Ends the game. What it has to say as it ends, such as why it cannot go on, shows until it is closed.
    void quit();
    bool isRunning() const { return runtime_ != nullptr; }
    void suspend();
    void resume();

    void tick();
    /// What a tick does with the running game; a benchmark puts its stopwatch round it.
    std::function<void()> runTick = [] { engine::runtime().tick(); };
    void wait(engine::Millis time);

    /// Reports one step of a finger, to be delivered with the next tick.
    void report(engine::TouchPhase phase, engine::Point at, engine::Input::Finger finger = 0);
    /// Reports one step of a finger and ticks.
    void touch(engine::TouchPhase phase, engine::Point at, engine::Input::Finger finger = 0);
    void glide(engine::Point to, int ticks);
    void lift() { touch(engine::TouchPhase::ended, finger_); }
    void tap(engine::Point at);
    void pressBack();
    bool isFingerDown() const { return isFingerDown_; }
    engine::Point fingerPosition() const { return finger_; }
    engine::Bounds visibleArea() const { return engine::Viewport::forScreen(options_.screenPixels).visible; }

    /// Writes the screen to `name`.png in the folder for shots.
    void shoot(const std::string& name);
    /// One line: "scene=… overlay=… step=… objects=N textures=N".
    std::string state() const;
    /// Throws an `engine::Error` if an error has gone unhandled in the game.
    void throwIfUnhandled() const;

    /// The monkey's random source, apart from the game's.
    engine::Random& dice() { return dice_; }

private:
    PlayerOptions options_;
    engine::Random dice_;
    engine::WallTime wallTime_{std::chrono::sys_days(std::chrono::year(2024) / 1 / 1) + std::chrono::hours(12)};
    engine::Point finger_;
    bool isFingerDown_ = false;
    std::optional<std::string> unhandled_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool isSayingFarewell_ = false;  // The game has ended, and its last words show on a runtime of their own.
};

}  // namespace replay
