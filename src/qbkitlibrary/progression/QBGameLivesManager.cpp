/*
 * Bounds a count of lives, stores it and only then raises the events, so that a listener which
 * asks the manager finds the new count.
 */
#include "qbkitlibrary/progression/QBGameLivesManager.hpp"

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

QBGameLivesManager::QBGameLivesManager(QBGameLivesManagerParams params) : params_(params), lives_(params.lives) {
    resetLives();
}

void QBGameLivesManager::setLives(long long value) {
    // The minimum is applied last and so wins if the bounds cross.
    const int bounded = static_cast<int>(std::max<long long>(minLives(), std::min<long long>(value, maxLives())));
    if (const int before = std::exchange(lives_, bounded); before != bounded) {
        runtime().dispatchEvent(LivesEvent{LivesEvent::Phase::changed, this, lives_, initialLives(), before < bounded});
    }
    if (bounded == minLives())
        runtime().dispatchEvent(LivesEvent{LivesEvent::Phase::ended, this, lives_, initialLives()});
}

}  // namespace qb
