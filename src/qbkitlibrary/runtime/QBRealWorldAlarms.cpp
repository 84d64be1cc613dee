/*
 * Keeps alarms sorted by time, with one timer set for the next of them. `arm` picks that alarm,
 * `fire` arms the following one and sends what has come due, and adding or cleaning alarms arms
 * and saves. The list is read from disk at the start; changes go through `unread_`, which can
 * repeat them on a list that is read later.
 */
#include "qbkitlibrary/runtime/QBRealWorldAlarms.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {
namespace {

constexpr const char* kAlarmTimer = "kAlarm";

// Accepts a plain string for a path of one name and an array for longer ones, as `save` writes
// them. A record without a time, with an empty path or with a name that is no string yields
// nothing and is skipped by the reader.
std::optional<Alarm> storedAlarm(const Json& record) {
    const Json& notification = memberOf(record, "notification");
    const Json names = notification.is_array() ? notification : Json::array({notification});
    const auto time = momentOf(record, "time");
    if (!time || names.empty() || !std::ranges::all_of(names, &Json::is_string)) return std::nullopt;
    return Alarm{AlarmSignal::at(names.get<SignalPath>()), *time};
}

}  // namespace

QBRealWorldAlarms::QBRealWorldAlarms(QBRealWorldAlarmsConfig config)
    : GameObject(std::move(config.gameObjectNotifications)), filename_(std::move(config.filename)) {
    // Timers stand still while the application is suspended; the wall clock does not.
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        const bool isAlive = gameObject_state() == GameObjectState::kStateAlive;
        if (isAlive && event.type == SystemEvent::Type::applicationResume) arm();
    });
}

void QBRealWorldAlarms::newAbsoluteAlarm(AlarmSignal notification, WallMoment absoluteTime) {
    // The edit may run again on a schedule read later, so it holds its own copy of the alarm. The
    // upper bound places it behind others of the same time.
    unread_.edit(schedule_, [alarm = Alarm{std::move(notification), absoluteTime}](std::vector<Alarm>& schedule) {
        schedule.insert(std::ranges::upper_bound(schedule, alarm.time, {}, &Alarm::time), alarm);
    });
    arm();
    save();
}

void QBRealWorldAlarms::newAlarm(AlarmSignal notification, Millis deltaTime) {
    newAbsoluteAlarm(std::move(notification), wallMoment() + deltaTime);
}

void QBRealWorldAlarms::cleanAlarmsOfUpTo(const AlarmSignal& notification, WallMoment upTo) {
    unread_.edit(schedule_, [notification, upTo](std::vector<Alarm>& schedule) {
        std::erase_if(schedule, [&](const Alarm& one) { return one.time < upTo && one.notification == notification; });
    });
    arm();
    save();
}

void QBRealWorldAlarms::cancelAllAlarms() {
    unread_.edit(schedule_, [](std::vector<Alarm>& schedule) { schedule.clear(); });
    stopTimer(kAlarmTimer);
    armedFor_.reset();
    save();
}

void QBRealWorldAlarms::notifyPastAlarmsOf(const AlarmSignal& notification) const {
    sendWhere(
        [&, now = wallMoment()](const Alarm& one) { return one.time <= now && one.notification == notification; });
}

bool QBRealWorldAlarms::save() {
    if (unread_.isDueForRead()) {
        readSchedule();
        arm();
    }
    if (isProvisional()) {
        sendErrorHit(fmt::format("QBRealWorldAlarms: Not saving '{}' while it cannot be read.", filename_));
        return false;
    }
    Json records = Json::array();
    for (const auto& [notification, time] : schedule_) {
        const SignalPath& path = notification.path;
        records.push_back({{"notification", path.size() == 1 ? Json(path[0]) : Json(path)}, {"time", secondsOf(time)}});
    }
    return tableToDisk().write(records, {filename_});
}

void QBRealWorldAlarms::load() {
    readSchedule();
    arm();
}

void QBRealWorldAlarms::readSchedule() {
    Json records;
    const ReadStatus status = tableToDisk().readInto({filename_}, records);
    std::vector<Alarm> schedule;
    for (const Json& record : records) {
        if (auto alarm = storedAlarm(record)) schedule.push_back(std::move(*alarm));
    }
    std::ranges::stable_sort(schedule, {}, &Alarm::time);
    // The waiting changes need a sorted list, since a new alarm finds its place by binary search.
    unread_.afterRead(status, schedule);
    schedule_ = std::move(schedule);
}

void QBRealWorldAlarms::onStart() {
    // With no remembered moment `arm` looks just at the future, so alarms missed while the object
    // was stopped are not sent by the timer; `notifyPastAlarmsOf` can send them.
    armedFor_.reset();
    load();
}

void QBRealWorldAlarms::onStop() {
    save();
    // Cleared after the save, which may read the schedule and arm again.
    armedFor_.reset();
}

// An overdue alarm keeps its place: armed for 100 and called at 130 with alarms at 100, 120 and
// 150, this picks 100 with no wait, and `fire` then sends 100 and 120 and arms 150. A search from
// 130 would skip the first two.
void QBRealWorldAlarms::arm(WallMoment now) {
    const bool isOverdue = armedFor_ && *armedFor_ <= now;
    const auto next = isOverdue ? std::ranges::lower_bound(schedule_, *armedFor_, {}, &Alarm::time)
                                : std::ranges::upper_bound(schedule_, now, {}, &Alarm::time);
    if (next == schedule_.end()) return;
    armedFor_ = next->time;
    stopTimer(kAlarmTimer);
    startTimer(kAlarmTimer, std::max(next->time - now, Seconds{}), [this, time = next->time] { fire(time); });
    // The timer has just been started and would run on although the object is paused.
    if (gameObject_state() == GameObjectState::kStatePaused) pauseTimer(kAlarmTimer);
}

void QBRealWorldAlarms::fire(WallMoment armedFor) {
    const WallMoment now = wallMoment();
    // Armed before anything is sent, since a listener may stop this object or fail.
    armedFor_.reset();
    arm(now);
    // The same `now` divides the alarms: those up to it are sent here, later ones are left to the
    // timer. Should the timer run early, nothing is sent and the alarm has been armed again.
    sendWhere([&](const Alarm& one) { return armedFor <= one.time && one.time <= now; });
}

void QBRealWorldAlarms::sendWhere(const std::function<bool(const Alarm&)>& isDue) const {
    // Works on a copy, since a listener may add or remove alarms while the loop runs.
    std::vector<Alarm> due;
    std::ranges::copy_if(schedule_, std::back_inserter(due), isDue);
    for (const Alarm& alarm : due) notifications().notify(alarm.notification, alarm.time);
}

}  // namespace qb
