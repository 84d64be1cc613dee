/*
 * Measures how long the application was away by comparing the present with a remembered moment.
 * Pausing and stopping save that moment; the first tick and each resume compare with it, report
 * and move it on. Both steps go through the load and save functions in the parameters, and a load
 * must come before each save, since the default save relies on what the last load found.
 */
#include "qbkitlibrary/progression/QBTimeManager.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {
namespace {

constexpr const char* kTimesFile = "QBTimeManager.json";

// The two functions are copied into the parameters, so the flag that they share lives on the heap,
// owned by both.
QBTimeManagerParams::Persistence timesFile() {
    // Times worked out without the stored ones may be earlier, and would let the same hours be reported twice: they
    // are saved only when they were worked out from a read that was not blocked, and the file can still be read.
    auto wasBlocked = std::make_shared<bool>(false);
    const auto load = [wasBlocked](QBTimeManager&) -> RememberedTimes {
        Json table;
        *wasBlocked = tableToDisk().readInto({kTimesFile}, table) == ReadStatus::blocked;
        return {momentOf(table, "kLatestTimeEver"), momentOf(table, "kTimeTravelLastFixed")};
    };
    const auto save = [wasBlocked](QBTimeManager&, const RememberedTimes& times) {
        Json stored;
        if (*wasBlocked || tableToDisk().readInto({kTimesFile}, stored) == ReadStatus::blocked) return;
        // Built afresh, not merged with what is stored, so a time that is left out is forgotten.
        Json table = Json::object();
        if (times.kLatestTimeEver) table["kLatestTimeEver"] = secondsOf(*times.kLatestTimeEver);
        if (times.kTimeTravelLastFixed) table["kTimeTravelLastFixed"] = secondsOf(*times.kTimeTravelLastFixed);
        tableToDisk().write(table, {kTimesFile});
    };
    return {load, save};
}

}  // namespace

QBTimeManager::QBTimeManager(QBTimeManagerParams params) : params_(std::move(params)) {
    if (!params_.persistance.load || !params_.persistance.save) params_.persistance = timesFile();
}

void QBTimeManager::saveCurrentTime() {
    RememberedTimes times = params_.persistance.load(*this);
    // The later moment wins, so saving under a clock that was set back does not lower the
    // remembered time.
    times.kLatestTimeEver = std::max(wholeWallMoment(), times.kLatestTimeEver.value_or(WallMoment{}));
    params_.persistance.save(*this, times);
}

std::optional<Seconds> QBTimeManager::calculateOfflineTime() {
    const WallMoment now = wholeWallMoment();
    const auto [latest, lastFixed] = params_.persistance.load(*this);
    if (!latest) return std::nullopt;
    if (now < *latest) {
        // Keeps one setback from being handled twice. With 1000 remembered and a fix at 600, a
        // check at 700 stays silent, but one at 500 means that the clock was set back again.
        if (!lastFixed || now < *lastFixed) handleTimeTravel(*latest);
        return std::nullopt;
    }
    // Leaving out `kTimeTravelLastFixed` ends the earlier setback, so the next one is handled
    // anew.
    params_.persistance.save(*this, {.kLatestTimeEver = now});
    if (params_.onTimePassed) params_.onTimePassed(*this, now - *latest);
    return now - *latest;
}

void QBTimeManager::handleTimeTravel(WallMoment futureTime) {
    if (params_.onTimeTravel) params_.onTimeTravel(*this);
    const auto& fix = params_.fixTimeAfterTimeTravel;
    params_.persistance.save(*this, {fix ? fix(*this, futureTime) : wholeWallMoment(), wholeWallMoment()});
}

void QBTimeManager::onStart() {
    systemListener_ = runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        using enum SystemEvent::Type;
        if (event.type == applicationSuspend || event.type == applicationExit) gameObject_pause();
        if (event.type == applicationResume) gameObject_resume();
    });
    startTimer(0ms, [this] { calculateOfflineTime(); });
}

void QBTimeManager::onStop() {
    systemListener_.remove();
    saveCurrentTime();
}

}  // namespace qb
