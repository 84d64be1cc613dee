#pragma once

#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/kitchen/Game.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {

/// The game in its kitchen.
class KitchenTest : public GameTest {
protected:
    /// Goes into the kitchen, and skips ahead to the moment at which the step of that number, up to 8, takes touches.
    void enterStep(int number) {
        if (!scenes().currentScene()) startGame();
        if (!currentGame()) scenes().gotoScene(gameScreen());
        advance(1100ms);
        for (int from = static_cast<int>(game().state()); from < number; ++from) {
            game().transitionWithInput(GameInput::kNext);
            advance(from == 7 ? 2100ms : 1100ms);
        }
    }

    static Game& game() { return *currentGame(); }
    static bool hears(const SoundRef& sound) { return qbAudio().isPlaying(sound); }

    /// Where the picture of that frame is shown.
    static Point placeOf(std::string_view frame) {
        const auto object = findFrame(frame);
        expect(object, "no frame '{}' is on the screen", frame);
        return object->contentBounds().center();
    }

    /// Moves a finger that is down that many times, to and fro about a point.
    void wiggle(Point about, int moves, Input::Finger finger = 0) {
        for (int move = 0; move < moves; ++move) touchMove(about + Point{move % 2 == 0 ? 2.0 : -2.0, 0}, finger);
    }

    /// Ticks until the condition holds, for ten seconds at most, and gives the milliseconds that took.
    double waitFor(const std::function<bool()>& condition) {
        const Millis start = now();
        while (!condition() && now() - start < 10s) tick();
        return (now() - start).count();
    }
    double waitForStepToEnd() {
        return waitFor([name = currentStepName()] { return currentStepName() != name; });
    }
    /// Whether a hand shows a gesture within the next four seconds.
    bool isHintComing() {
        bool isSeen = false;
        for (int ticks = 0; ticks < 4 * ticksPerSecond && !isSeen; ++ticks, tick()) {
            isSeen = findFrame("tutorialhand_touch") != nullptr;
        }
        return isSeen;
    }

    /// Each link of a chain of timers and tweens ends on a whole tick.
    static constexpr double fewTicks = 70;
};

}  // namespace mellotop
