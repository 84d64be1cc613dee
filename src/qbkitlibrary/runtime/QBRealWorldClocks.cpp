/*
 * Stores countdowns as moments of the wall clock, so progress is computed when asked for and needs
 * no ticking. The operations on an existing clock read its record, move or stretch the moments and
 * write it back whole through `setAbsoluteClock`. The repeating timer merely announces what is
 * stored. Data is restored at the start and put away at the stop.
 */
#include "qbkitlibrary/runtime/QBRealWorldClocks.hpp"

#include <limits>

#include <nlohmann/json.hpp>

namespace qb {

std::optional<RealWorldClock> RealWorldClock::fromJson(const Json& record) {
    const auto start = momentOf(record, "startTime");
    const auto end = momentOf(record, "endTime");
    if (!start || !end) return std::nullopt;
    return RealWorldClock{*start, *end, momentOf(record, "pauseTime")};
}

QBRealWorldClocks::QBRealWorldClocks(QBRealWorldClocksConfig config)
    : GameObject(std::move(config.gameObjectNotifications)),
      tickDelay_(config.tickDelay),
      asyncData_({.filename = std::move(config.filename),
                  .dataNotifications = std::move(config.dataNotifications),
                  .notificationsPrefix = std::move(config.notificationsPrefix),
                  .shouldNotifyNils = false,
                  .staticFields = config.staticFields}) {}

QBRealWorldClocks::Values QBRealWorldClocks::getValuesOf(const RealWorldClock& clock) {
    const WallMoment now = wallMoment();
    const WallMoment reading = clock.pauseTime.value_or(now);
    // Avoids 0 / 0 for a clock of no length. Read at another moment, such a clock gives plus or
    // minus infinity, which `clampElapsedFraction` turns into 1 or 0.
    const bool isAtItsInstant = clock.startTime == clock.endTime && reading == clock.startTime;
    const WallMoment never{Seconds(std::numeric_limits<double>::infinity())};
    return {.elapsedFraction = isAtItsInstant ? 1 : (reading - clock.startTime) / (clock.endTime - clock.startTime),
            .currentTime = now,
            .startTime = clock.startTime + (now - reading),
            .endTime = clock.pauseTime ? never : clock.endTime};
}

void QBRealWorldClocks::setAbsoluteClock(const std::string& key, const RealWorldClock& clock, Save when) {
    Json record{{"startTime", secondsOf(clock.startTime)}, {"endTime", secondsOf(clock.endTime)}};
    // A running clock has no such field, and its absence is what marks it as running when read
    // back.
    if (clock.pauseTime) record["pauseTime"] = secondsOf(*clock.pauseTime);
    asyncData_.writeLocalData(key, record);
    if (when == Save::now) saveClock(key);
}

void QBRealWorldClocks::setClock(const std::string& key, Millis deltaTime, Save when) {
    const WallMoment now = wallMoment();
    setAbsoluteClock(key, {now, now + Seconds(deltaTime)}, when);
}

std::optional<RealWorldClock> QBRealWorldClocks::getClock(const std::string& key) const {
    return RealWorldClock::fromJson(asyncData_.getLocalData(key));
}

void QBRealWorldClocks::clearClock(const std::string& key) { asyncData_.writeLocalDataAndSave(key, nullptr); }

void QBRealWorldClocks::pauseClock(const std::string& key, WallMoment pauseTime, Save when) {
    const auto clock = getClock(key);
    // A clock that is paused already keeps its first pause moment; a later one would count paused
    // time as elapsed.
    if (clock && !clock->pauseTime) setAbsoluteClock(key, {clock->startTime, clock->endTime, pauseTime}, when);
}

void QBRealWorldClocks::resumeClock(const std::string& key, WallMoment resumeTime, Save when) {
    const auto clock = getClock(key);
    if (!clock || !clock->pauseTime) return;
    const Seconds pause = resumeTime - *clock->pauseTime;
    // The new record has no pause time, so the clock runs. From 100 to 200, paused at 150 and
    // resumed at 180, it becomes 130 to 230 and goes on from 0.5.
    setAbsoluteClock(key, {clock->startTime + pause, clock->endTime + pause}, when);
}

void QBRealWorldClocks::scaleClockRelativeTo(const std::string& key, double scale, WallMoment anchorTime, Save when) {
    const auto clock = getClock(key);
    if (!clock) return;
    // The fraction at the anchor is preserved: 100 to 200 about 150 with scale 2 becomes 50 to
    // 250, still 0.5 at 150. A paused clock is read at its pause, so that has to be the anchor.
    const WallMoment anchor = clock->pauseTime.value_or(anchorTime);
    const auto scaled = [&](WallMoment time) { return anchor + (time - anchor) * scale; };
    setAbsoluteClock(key, {scaled(clock->startTime), scaled(clock->endTime), clock->pauseTime}, when);
}

void QBRealWorldClocks::scaleClock(const std::string& key, double scale, Save when) {
    scaleClockRelativeTo(key, scale, wallMoment(), when);
}

void QBRealWorldClocks::translateClock(const std::string& key, Seconds translationTime, Save when) {
    auto clock = getClock(key);
    if (!clock) return;
    clock->startTime += translationTime;
    clock->endTime += translationTime;
    // The pause moves along, so a paused clock keeps its fraction, while a running one gains or
    // loses time.
    if (clock->pauseTime) *clock->pauseTime += translationTime;
    setAbsoluteClock(key, *clock, when);
}

void QBRealWorldClocks::startUpdateTask(Millis tick) {
    startTimer(
        "kUpdate", tick, [this] { update(); }, Timer::forever);
}

void QBRealWorldClocks::onStart() {
    // Restored before the timer starts, so that the ticks announce the saved clocks.
    asyncData_.restoreLocalData();
    startUpdateTask(tickDelay_);
}

void QBRealWorldClocks::onStop() {
    // No tick may announce clocks once the data has been put away.
    stopAllTimers();
    asyncData_.hibernateData();
}

}  // namespace qb
