#pragma once

namespace replay {

class Player;

/// Plays like a toddler: taps, drags, scribbles, several fingers, the back key and suspends, all at random.
/// It leaves the game running, in front and with no finger down.
void monkeyAround(Player& player, int gestures);

}  // namespace replay
