/*
 * Holds the verbs of the replay scripts in one table, each with the shape of its arguments, its
 * help and the function that carries it out. `play` looks up each line's verb and runs it against
 * the player, and `repeat` calls `play` again for the lines in its body. Helpers turn a line's
 * numbers into points and counts, and a failed expectation ends the script with the place of the
 * line.
 */
#include "replay/Commands.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/base/Error.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "replay/Monkey.hpp"
#include "replay/Player.hpp"
#include "replay/VisibleText.hpp"

namespace replay {
namespace {

using engine::expect;
using engine::Millis;
using engine::Point;
using engine::TouchPhase;

// Measured in ticks of the game, not by the clock on the wall.
constexpr Millis patience = std::chrono::seconds(30);

/// A coordinate of the line, in content coordinates.
double coordinateAt(const Player& player, const Line& line, std::size_t index) {
    // Asked for anew on each call, so an edge is where it stands at that moment. With the right
    // edge at 480, "right-10" holds the number -10 and gives 470.
    const engine::Bounds seen = player.visibleArea();
    const double number = line.numbers[index];
    switch (line.edges[index]) {
        case Edge::content: return number;
        case Edge::left: return seen.xMin + number;
        case Edge::right: return seen.xMax + number;
        case Edge::top: return seen.yMin + number;
        case Edge::bottom: return seen.yMax + number;
    }
    // Reached only by a value outside the enumerators, which the switch does not cover.
    return number;
}

// Takes the number at `index` as x and the next as y, so both must exist in the line.
Point pointAt(const Player& player, const Line& line, std::size_t index = 0) {
    return {coordinateAt(player, line, index), coordinateAt(player, line, index + 1)};
}
// Drops any fraction: 2.9 counts as 2.
int countAt(const Line& line, std::size_t index) { return static_cast<int>(line.numbers[index]); }

// Looks for a part of the state's text, with case mattering.
bool stateHolds(const Player& player, const std::string& text) {
    return player.state().find(text) != std::string::npos;
}

void expectState(Player& player, const Line& line) {
    expect(stateHolds(player, line.text), "expected '{}' in '{}'", line.text, player.state());
}

void waitUntil(Player& player, const Line& line) {
    // The state is tested before the first tick, so a wait for something already true takes no
    // time.
    for (Millis waited{}; waited < patience && !stateHolds(player, line.text); waited += engine::tickLength) {
        player.tick();
    }
    // Decides the outcome once the loop ends, whether by success or by running out of patience,
    // and words the failure.
    expectState(player, line);
}

Point centerOfText(const Line& line) {
    const auto center = findVisibleText(line.text);
    // Must come before the result is dereferenced, as there may be none. The "see" command calls
    // this function for this check alone.
    expect(center, "no text '{}' is on the screen", line.text);
    return *center;
}

Point centerOfButton(const Line& line) {
    const auto center = findVisibleButton(line.text);
    expect(center, "no button '{}' is on the screen", line.text);
    return *center;
}

// Compares texts, not values: the setting is written as compact JSON, so a string needs its quotes
// and "[1, 2]" with a space does not equal "[1,2]". A line without "=" always fails, since the
// text built here has one.
void expectSetting(Player&, const Line& line) {
    const std::string key = line.text.substr(0, line.text.find('='));
    const std::string actual = key + "=" + qb::settings().read(key).dump();
    expect(actual == line.text, "expected the setting {}, not {}", line.text, actual);
}

// Sends only moves, so a "down" has to come before it and an "up" after. The numbers are the
// centre's x and y, the radius and the ticks. "stir 100 100 20 40" makes one full turn: tick 10 is
// at (100, 120) and tick 40 at (120, 100).
void stir(Player& player, const Line& line) {
    constexpr double ticksPerTurn = 40;
    for (int tick = 1; tick <= countAt(line, 3); ++tick) {
        const double angle = 2 * std::numbers::pi * tick / ticksPerTurn;
        player.touch(TouchPhase::moved,
                     pointAt(player, line) + Point{std::cos(angle), std::sin(angle)} * line.numbers[2]);
    }
}

void drag(Player& player, const Line& line) {
    player.touch(TouchPhase::began, pointAt(player, line));
    // Numbers 2 and 3 are the target and 4 the ticks. The target is worked out after the finger is
    // down, so an edge counts as it stands then.
    player.glide(pointAt(player, line, 2), countAt(line, 4));
    player.lift();
}

void repeat(Player& player, const Line& line) {
    // The body may hold further repeats, as `play` handles them like any other line. A count of 0
    // skips it.
    for (int pass = 0; pass < countAt(line, 0); ++pass) play(line.body, player);
}

// After the verb come how many numbers it takes, how many of those are coordinates, and whether it
// takes text: "glide" has 3 numbers, the first 2 a point. A function may only index numbers that
// its row announces. The help lists the rows in this order.
const Command commands[] = {
    {"wait", 1, 0, false, "MS: lets that much time pass",
     [](Player& p, const Line& l) { p.wait(Millis(l.numbers[0])); }},
    {"down", 2, 2, false, "X Y: puts the finger down",
     [](Player& p, const Line& l) { p.touch(TouchPhase::began, pointAt(p, l)); }},
    {"move", 2, 2, false, "X Y: moves the finger",
     [](Player& p, const Line& l) { p.touch(TouchPhase::moved, pointAt(p, l)); }},
    {"up", 0, 0, false, "lifts the finger", [](Player& p, const Line&) { p.lift(); }},
    {"tap", 2, 2, false, "X Y: down and up", [](Player& p, const Line& l) { p.tap(pointAt(p, l)); }},
    {"glide", 3, 2, false, "X Y TICKS: moves the finger there in a line",
     [](Player& p, const Line& l) { p.glide(pointAt(p, l), countAt(l, 2)); }},
    {"drag", 5, 4, false, "X Y TO-X TO-Y TICKS: down, glide and up", drag},
    {"stir", 4, 2, false, "X Y RADIUS TICKS: moves the finger in circles", stir},
    {"press", 0, 0, true, "TEXT: taps the frontmost text that holds TEXT",
     [](Player& p, const Line& l) { p.tap(centerOfText(l)); }},
    {"button", 0, 0, true, "ID: taps the frontmost button of that id",
     [](Player& p, const Line& l) { p.tap(centerOfButton(l)); }},
    {"back", 0, 0, false, "presses the back key", [](Player& p, const Line&) { p.pressBack(); }},
    {"suspend", 0, 0, false, "sends the game to the background", [](Player& p, const Line&) { p.suspend(); }},
    {"resume", 0, 0, false, "brings it back", [](Player& p, const Line&) { p.resume(); }},
    {"restart", 0, 0, false, "quits the game and starts it over the same data",
     [](Player& p, const Line&) { p.restart(); }},
    {"monkey", 1, 0, false, "N: makes N random gestures, keys and suspends",
     [](Player& p, const Line& l) { monkeyAround(p, countAt(l, 0)); }},
    {"shot", 0, 0, true, "NAME: writes the screen to NAME.png", [](Player& p, const Line& l) { p.shoot(l.text); }},
    {"state", 0, 0, false, "prints the scene, overlay and step and what is alive",
     [](Player& p, const Line&) { fmt::print("{}\n", p.state()); }},
    {"expect", 0, 0, true, "TEXT: fails unless the state holds TEXT", expectState},
    {"until", 0, 0, true, "TEXT: waits, 30 seconds at most, until the state holds TEXT", waitUntil},
    {"see", 0, 0, true, "TEXT: fails unless a text on the screen holds TEXT",
     [](Player&, const Line& l) { centerOfText(l); }},
    {"unseen", 0, 0, true, "TEXT: fails if a text on the screen holds TEXT",
     [](Player&, const Line& l) { expect(!findVisibleText(l.text), "the text '{}' is on the screen", l.text); }},
    {"setting", 0, 0, true, "KEY=VALUE: fails unless the setting reads as that JSON value", expectSetting},
    {"repeat", 1, 0, false, "N: plays the lines up to 'end' N times", repeat},
};

}  // namespace

// Null for an unknown verb. Otherwise the pointer leads into the constant table and stays valid
// throughout the run.
const Command* findCommand(std::string_view verb) {
    const Command* found = std::ranges::find(commands, verb, &Command::verb);
    return found == std::end(commands) ? nullptr : found;
}

std::string describeCommands() {
    std::string text =
        "A script has one command a line; # begins a comment.\n"
        "Coordinates are those of the content, or of an edge of what the screen shows of it: left+10, "
        "right-10, top+10, bottom-10.\n";
    // Pads verbs to 8 columns. The longest have 7 letters, so a longer one would run into its
    // help.
    for (const Command& command : commands) text += fmt::format("  {:8}{}\n", command.verb, command.help);
    // Added by hand because "include" has no row in the table, so `findCommand` does not know it.
    return text + "  include FILE: plays the lines of another script";
}

// Every verb in the script must be in the table, since the looked-up command is run without a null
// test.
void play(const Script& script, Player& player) {
    for (const Line& line : script) {
        try {
            findCommand(line.verb)->run(player, line);
            // Asked after each command, so that trouble inside the game is pinned to the line that
            // was playing.
            player.throwIfUnhandled();
        } catch (const engine::Error& error) {
            // Leaves the loop, so the lines after a failed one are not played.
            throw ScriptError(fmt::format("{}: {}", line.place, error.what()));
        }
    }
}

}  // namespace replay
