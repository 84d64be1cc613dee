#include "qbkitlibrary/progression/QBTimeManager.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {
namespace {

constexpr const char* kTimesFile = "QBTimeManager.json";

RememberedTimes loadTimesFile(QBTimeManager&) {
    const Json table = tableToDisk().read({kTimesFile});
    return {momentOf(table, "kLatestTimeEver"), momentOf(table, "kTimeTravelLastFixed")};
}

void saveTimesFile(QBTimeManager&, const RememberedTimes& times) {
    // Times worked out without the stored ones may be earlier, and would let the same hours be reported twice.
    Json stored;
    if (tableToDisk().readInto({kTimesFile}, stored) == ReadStatus::blocked) return;
    Json table = Json::object();
    if (times.kLatestTimeEver) table["kLatestTimeEver"] = secondsOf(*times.kLatestTimeEver);
    if (times.kTimeTravelLastFixed) table["kTimeTravelLastFixed"] = secondsOf(*times.kTimeTravelLastFixed);
    tableToDisk().write(table, {kTimesFile});
}

}  // namespace

QBTimeManager::QBTimeManager(QBTimeManagerParams params) : params_(std::move(params)) {
    if (!params_.persistance.load || !params_.persistance.save) params_.persistance = {loadTimesFile, saveTimesFile};
}

void QBTimeManager::saveCurrentTime() {
    RememberedTimes times = params_.persistance.load(*this);
    times.kLatestTimeEver = std::max(wholeWallMoment(), times.kLatestTimeEver.value_or(WallMoment{}));
    params_.persistance.save(*this, times);
}

std::optional<Seconds> QBTimeManager::calculateOfflineTime() {
    const WallMoment now = wholeWallMoment();
    const auto [latest, lastFixed] = params_.persistance.load(*this);
    if (!latest) return std::nullopt;
    if (now < *latest) {
        if (!lastFixed || now < *lastFixed) handleTimeTravel(*latest);
        return std::nullopt;
    }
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
