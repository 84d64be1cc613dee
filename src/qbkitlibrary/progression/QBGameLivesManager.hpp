#pragma once

#include <limits>

namespace qb {

class QBGameLivesManager;

struct QBGameLivesManagerParams {
    int lives = 1;
    int maxLives = std::numeric_limits<int>::max();
    int minLives = 0;
};

/// Raised on the runtime.
struct LivesEvent {
    enum class Phase {
        changed,
        ended,  ///< The count was set to the minimum, even if it lay there already.
    };

    Phase phase = Phase::changed;
    QBGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    bool increased = false;
};

/// Counts lives between two bounds, for this run only. The first count is bounded and announced like any other.
class QBGameLivesManager {
public:
    explicit QBGameLivesManager(QBGameLivesManagerParams params = {});

    int lives() const { return lives_; }
    int initialLives() const { return params_.lives; }
    int maxLives() const { return params_.maxLives; }
    int minLives() const { return params_.minLives; }

    void setLives(long long value);
    void increaseLives(long long value = 1) { setLives(lives_ + value); }
    void decreaseLives(long long value = 1) { increaseLives(-value); }
    void resetLives() { setLives(initialLives()); }

private:
    QBGameLivesManagerParams params_;
    int lives_;
};

}  // namespace qb
