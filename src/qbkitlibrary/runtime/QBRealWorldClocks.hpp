#pragma once

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/runtime/WallClock.hpp"
#include "qbkitlibrary/storage/QBAsyncData.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

/// A countdown between two moments of the wall clock.
struct RealWorldClock {
    WallMoment startTime;
    WallMoment endTime;
    std::optional<WallMoment> pauseTime;

    /// The clock in a stored or announced record; nothing for a record that holds none.
    static std::optional<RealWorldClock> fromJson(const Json& record);
};

struct QBRealWorldClocksConfig {
    std::string filename = "qbrealworldclocks.json";
    Millis tickDelay{1000};
    GameObjectNotifications gameObjectNotifications;
    // These three are handed to the store that announces the clocks.
    SignalPath notificationsPrefix;
    std::map<std::string, SignalPath> dataNotifications;
    bool staticFields = false;
};

/// Countdowns that run on while the application is closed. Each is announced at every change and tick, as a
/// `DataChange` under its key. Starting the object loads them, so change them only afterwards.
/// An operation on a key that has no clock does nothing.
class QBRealWorldClocks : public GameObject {
public:
    struct Values {
        double elapsedFraction = 0;  ///< Below 0 before the start, above 1 after the end.
        WallMoment currentTime;
        WallMoment startTime;
        WallMoment endTime;  ///< Infinitely far while the clock is paused.
    };

    explicit QBRealWorldClocks(QBRealWorldClocksConfig config = {});

    /// How the clock stands now.
    static Values getValuesOf(const RealWorldClock& clock);
    static double clampElapsedFraction(double fraction) { return std::clamp(fraction, 0.0, 1.0); }

    /// The store; `asyncData().signal({key})` is the signal of a clock.
    const QBAsyncData& asyncData() const { return asyncData_; }

    void setAbsoluteClock(const std::string& key, const RealWorldClock& clock, Save when = Save::now);
    /// Sets a clock that runs from now.
    void setClock(const std::string& key, Millis deltaTime, Save when = Save::now);
    std::optional<RealWorldClock> getClock(const std::string& key) const;
    void clearClock(const std::string& key);
    void clearAllClocks() { asyncData_.clearLocalDataAndSave(); }

    void pauseClock(const std::string& key, WallMoment pauseTime = wallMoment(), Save when = Save::now);
    /// Moves a paused clock on by the length of its pause.
    void resumeClock(const std::string& key, WallMoment resumeTime = wallMoment(), Save when = Save::now);
    /// Stretches the clock about a moment; a paused one, about the moment of its pause.
    void scaleClockRelativeTo(const std::string& key, double scale, WallMoment anchorTime, Save when = Save::now);
    /// Stretches the clock about the present.
    void scaleClock(const std::string& key, double scale, Save when = Save::now);
    void translateClock(const std::string& key, Seconds translationTime, Save when = Save::now);
    /// Saves this clock and, with it, all others.
    void saveClock(const std::string& /*key*/) { asyncData_.overwriteSavedData(); }

    /// Runs `update` at that interval.
    void startUpdateTask(Millis tick);
    /// Announces every clock.
    void update() { asyncData_.notifyAllCurrentData(); }

protected:
    void onStart() override;
    void onStop() override;

private:
    Millis tickDelay_;
    QBAsyncData asyncData_;
};

}  // namespace qb
