/*
 * Picks random gestures and plays them through the Player, which passes them on to the game as
 * touches, key presses and ticks. monkeyAround calls act once for each gesture; act rolls for a
 * habit, and the habit takes its places from aim and its finger steps from touch or report. Every
 * roll draws on the player's dice, so the random choices leave the game's own source alone. Finger
 * 0 goes down and up within one gesture, while the fingers in resting_ stay down from one gesture
 * to the next until liftFingers.
 */
#include "replay/Monkey.hpp"

#include <map>
#include <utility>

#include "engine/display/Stage.hpp"
#include "replay/Player.hpp"

namespace replay {
namespace {

using engine::Millis;
using engine::Point;
using engine::TouchPhase;
using Finger = engine::Input::Finger;

// An invisible object still counts if it is hit-testable; one that is neither is skipped along
// with its children. A centre off the screen drops the object itself, but its children are still
// searched.
void collectTouchable(const engine::DisplayObject& object, std::vector<Point>& places) {
    if (!object.isVisible && !object.isHitTestable) return;
    if (!object.eventListeners<engine::TouchEvent>().empty()) {
        const Point center = object.contentBounds().center();
        if (engine::viewport().visible.contains(center)) places.push_back(center);
    }
    if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
        group->forEachChild([&](const engine::DisplayObject& child) { collectTouchable(child, places); });
    }
}

class Monkey {
public:
    explicit Monkey(Player& player) : player_(player), dice_(player.dice()) {}

    void act() {
        // The shares add up to 100, so a roll from 0 to 99 lands on a habit. A roll of 45 leaves
        // 11 after tap, 5 after doubleTap and -1 after tapWithTwo, which is then played.
        static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {34, &Monkey::tap},     {6, &Monkey::doubleTap},  {6, &Monkey::tapWithTwo},  {18, &Monkey::drag},
            {8, &Monkey::scribble}, {5, &Monkey::restFinger}, {6, &Monkey::liftFingers}, {3, &Monkey::slip},
            {10, &Monkey::dawdle},  {2, &Monkey::pressBack},  {2, &Monkey::putAside},
        };
        if (!player_.isRunning()) player_.restart();
        int percent = dice_.integer(0, 99);
        for (const auto& [share, habit] : habits) {
            if ((percent -= share) < 0) return (this->*habit)();
        }
    }

    void liftFingers() {
        // The map is emptied before the first touch goes out, and each finger's end takes a tick
        // of its own.
        for (const auto& [finger, at] : std::exchange(resting_, {})) player_.touch(TouchPhase::ended, at, finger);
    }

private:
    /// Anywhere, a little beyond the screen too.
    Point anywhere() { return player_.visibleArea().at({dice_.between(-0.05, 1.05), dice_.between(-0.05, 1.05)}); }

    /// More often than not, something that listens to touches.
    Point aim() {
        std::vector<Point> places;
        if (player_.isRunning() && dice_.fraction() < 0.6) {
            collectTouchable(engine::stage(), places);
            collectTouchable(engine::stage().nativeLayer(), places);
        }
        return places.empty() ? anywhere() : dice_.pick(places) + wobble(8);
    }

    Point wobble(double reach) { return {dice_.between(-reach, reach), dice_.between(-reach, reach)}; }

    void tap() { player_.tap(aim()); }

    void doubleTap() {
        const Point at = aim();
        player_.tap(at);
        player_.tap(at);
    }

    void tapWithTwo() {
        const Point first = aim();
        const Point second = aim();
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
            // Finger 1 is reported without a tick, so it arrives in the same tick as finger 0.
            player_.report(phase, first, 1);
            player_.touch(phase, second);
        }
    }

    // Leaves finger 0 down, so the caller has to end the touch. The goal is chosen after the first
    // tick and so takes in what the touch has changed on the stage.
    void pull() {
        player_.touch(TouchPhase::began, aim());
        const Point to = aim();
        player_.glide(to, dice_.integer(1, 15));
    }

    void drag() {
        pull();
        player_.lift();
    }

    /// A touch that the system takes away.
    void slip() {
        pull();
        player_.touch(TouchPhase::cancelled, player_.fingerPosition());
    }

    void scribble() {
        pull();
        const Point center = player_.fingerPosition();
        for (int moves = dice_.integer(10, 120); moves > 0; --moves) {
            // Resting fingers drift from where they last were, while finger 0 stays within 40 of a
            // fixed centre on each axis.
            for (auto& [finger, at] : resting_) player_.report(TouchPhase::moved, at = at + wobble(4), finger);
            player_.touch(TouchPhase::moved, center + wobble(40));
        }
        player_.lift();
    }

    void restFinger() {
        // Fingers 2 to 4 keep clear of 0 and 1, which the other gestures use. One that already
        // rests is moved instead of put down again.
        const Finger finger = dice_.integer(2, 4);
        const auto [place, isNew] = resting_.emplace(finger, aim());
        if (!isNew) place->second = aim();
        player_.touch(isNew ? TouchPhase::began : TouchPhase::moved, place->second, finger);
    }

    void dawdle() { player_.wait(Millis(dice_.between(0, 1500))); }

    void pressBack() { player_.pressBack(); }

    void putAside() {
        if (dice_.fraction() < 0.5) pull();
        player_.suspend();
        dawdle();
        player_.resume();
        // The lift has to follow resume, since the player drops touches while the game is
        // suspended.
        player_.lift();
    }

    Player& player_;
    engine::Random& dice_;
    std::map<Finger, Point> resting_;
};

}  // namespace

void monkeyAround(Player& player, int gestures) {
    Monkey monkey(player);
    player.resume();
    player.lift();
    for (int gesture = 0; gesture < gestures; ++gesture) {
        monkey.act();
        player.throwIfUnhandled();
    }
    monkey.liftFingers();
    if (!player.isRunning()) player.restart();
}

}  // namespace replay
