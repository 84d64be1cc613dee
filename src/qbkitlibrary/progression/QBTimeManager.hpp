#pragma once

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/runtime/WallClock.hpp"

namespace qb {

class QBTimeManager;

/// What the time manager remembers, in whole seconds.
struct RememberedTimes {
    std::optional<WallMoment> kLatestTimeEver;
    std::optional<WallMoment> kTimeTravelLastFixed;  ///< When a clock that was set back was last dealt with.
};

struct QBTimeManagerParams {
    /// Takes the place of the file "QBTimeManager.json" if it has both functions.
    struct Persistence {
        std::function<RememberedTimes(QBTimeManager&)> load;
        std::function<void(QBTimeManager&, const RememberedTimes&)> save;
    };

    Persistence persistance;
    std::function<void(QBTimeManager&, Seconds)> onTimePassed;
    /// Called once each time that the clock is set back.
    std::function<void(QBTimeManager&)> onTimeTravel;
    /// Gives the time to remember after that; the present when left out.
    std::function<WallMoment(QBTimeManager&, WallMoment futureTime)> fixTimeAfterTimeTravel;
};

/// Tells how long the application was away: on the tick after its start, and on every resume. While it is started it
/// pauses and resumes with the application.
class QBTimeManager : public GameObject {
public:
    explicit QBTimeManager(QBTimeManagerParams params = {});

    /// Remembers the present, unless a later time is remembered.
    void saveCurrentTime();
    /// Reports and gives the time since the remembered one; nothing if there is none or the clock stands before it.
    std::optional<Seconds> calculateOfflineTime();

protected:
    void onStart() override;
    void onStop() override;
    void onPause() override { saveCurrentTime(); }
    void onResume() override { calculateOfflineTime(); }

private:
    void handleTimeTravel(WallMoment futureTime);

    QBTimeManagerParams params_;
    Listener systemListener_;
};

}  // namespace qb
