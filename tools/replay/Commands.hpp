#pragma once

#include <string_view>

#include "replay/Script.hpp"

namespace replay {

class Player;

struct Command {
    std::string_view verb;
    int numbers;
    int coordinates;  ///< How many of the numbers, from the first, are X and Y in turn.
    bool takesText;
    std::string_view help;
    void (*run)(Player&, const Line&);
};

/// The command of that verb, or null.
const Command* findCommand(std::string_view verb);
/// Every command, one to a line.
std::string describeCommands();

/// Plays a script. Throws a `ScriptError` at the first line that fails or during which an error goes unhandled.
void play(const Script& script, Player& player);

}  // namespace replay
