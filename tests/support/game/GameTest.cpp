/*
 * Loads the game with error hits collected from the first moment, and starts it separately when
 * asked.
 */
#include "support/game/GameTest.hpp"

#include "game/Start.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"

namespace mellotop {

void GameTest::launch() {
    require<ErrorHits>().hook = [this](const std::string& text) { errorHits.push_back(text); };
    load();
}

void GameTest::startGame() {
    start();
    runtime().start();
    settle();
}

}  // namespace mellotop
