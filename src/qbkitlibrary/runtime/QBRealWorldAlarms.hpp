#pragma once

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/runtime/WallClock.hpp"
#include "qbkitlibrary/storage/ProvisionalEdits.hpp"

namespace qb {

/// What an alarm sends; it carries the time for which the alarm was set.
using AlarmSignal = Signal<WallMoment>;

struct Alarm {
    AlarmSignal notification;
    WallMoment time;
};

struct QBRealWorldAlarmsConfig {
    std::string filename = "qbrealworldalarms.json";
    GameObjectNotifications gameObjectNotifications;
};

/// Sends notifications at moments of the wall clock. Starting it loads its schedule, so change that only afterwards.
/// An alarm whose time passes while the object runs is sent once, and stays in the schedule until it is cleaned.
/// A schedule that has not been loaded yet, or that a lock or an I/O error kept from being loaded, is provisional: it
/// is never saved alone, and the changes made to it are made again on the saved one once that is loaded. A save loads
/// it first; after a blocked read it tries that only now and then, and saves nothing until the read succeeds.
class QBRealWorldAlarms : public GameObject {
public:
    explicit QBRealWorldAlarms(QBRealWorldAlarmsConfig config = {});

    /// Earliest first; alarms of the same time are in the order in which they were added.
    const std::vector<Alarm>& schedule() const { return schedule_; }

    void newAbsoluteAlarm(AlarmSignal notification, WallMoment absoluteTime);
    void newAlarm(AlarmSignal notification, Millis deltaTime);

    /// Removes the signal's alarms that lie before that moment.
    void cleanAlarmsOfUpTo(const AlarmSignal& notification, WallMoment upTo);
    /// Removes the signal's alarms that lie in the past.
    void cleanAlarmsOf(const AlarmSignal& notification) { cleanAlarmsOfUpTo(notification, wallMoment()); }
    void cancelAllAlarmsOf(const AlarmSignal& notification) { cleanAlarmsOfUpTo(notification, WallMoment::max()); }
    void cancelAllAlarms();

    /// Sends the signal's alarms whose time has come, also those that were sent before.
    void notifyPastAlarmsOf(const AlarmSignal& notification) const;

    /// Says whether the schedule is now on the disk.
    bool save();
    void load();
    bool isProvisional() const { return unread_.isProvisional(); }

protected:
    void onStart() override;
    void onStop() override;

private:
    /// Sets the timer for the first alarm that is overdue or later than `now`.
    void arm(WallMoment now = wallMoment());
    void fire(WallMoment armedFor);
    void sendWhere(const std::function<bool(const Alarm&)>& isDue) const;
    /// Reads the saved schedule and makes on it the changes that wait for it.
    void readSchedule();

    std::string filename_;
    std::vector<Alarm> schedule_;
    std::optional<WallMoment> armedFor_;
    ProvisionalEdits<std::vector<Alarm>> unread_;
};

}  // namespace qb
