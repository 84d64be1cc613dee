/*
 * Keeps each alert's total, earliest next showing and last change in the database, and its
 * content, limits and count for this run in `registry_`. Registration creates the row if there is
 * none and fills the registry; `displayAlert` needs both, so an alert must be registered before it
 * can show. Times are whole seconds since 1970.
 */
#include "qbkitlibrary/engagement/dialogues/QBAlert.hpp"

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/records/QBDB.hpp"
#include "qbkitlibrary/storage/records/RecordLayer.hpp"

namespace qb {
namespace {

// Stored in place of a total; `displayAlert` refuses any negative total.
constexpr std::int64_t neverAgain = -1;

/// The rows of a statement; nothing when the database fails.
std::optional<std::vector<SqlRow>> queryAlerts(const std::string& sql, const std::vector<SqlValue>& parameters = {}) {
    // Writes come through here too and ignore the result, so a failed write leaves only the error
    // hit.
    try {
        return require<RecordLayer>().open(QBDB::path()).query(sql, parameters);
    } catch (const DatabaseError& error) {
        sendErrorHit(fmt::format("QBAlert: Database error. Code {}, Reason: {}", error.code(), error.what()));
        return std::nullopt;
    }
}

struct AlertRow {
    std::int64_t timesDisplayed, dontShowBefore, lastDisplayed;
};

std::optional<AlertRow> readAlertRow(const std::string& title) {
    const auto rows = queryAlerts("SELECT * FROM alerts WHERE title = ?", {title});
    if (!rows || rows->empty()) return std::nullopt;
    const auto number = [&row = rows->front()](const char* column) {
        // A missing column or a cell that is not an integer reads as 0.
        const auto* cell = row.contains(column) ? std::get_if<std::int64_t>(&row.at(column)) : nullptr;
        return cell ? *cell : 0;
    };
    return AlertRow{number("timesDisplayed"), number("dontShowBefore"), number("lastDisplayed")};
}

std::int64_t timeStampIn(std::chrono::minutes wait = {}) {
    return std::chrono::floor<std::chrono::seconds>((wallNow() + wait).time_since_epoch()).count();
}

// An UPDATE matches no row for an unknown title, and then changes nothing.
void storeTimesDisplayed(const std::string& title, std::int64_t times) {
    queryAlerts("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                {times, timeStampIn(), title});
}

// With a limit of 3, counts 0, 1 and 2 pass and 3 does not.
bool isWithinLimit(std::int64_t count, int limit) { return limit <= 0 || count < limit; }

}  // namespace

QBAlert::QBAlert() {
    queryAlerts(
        "CREATE TABLE IF NOT EXISTS alerts "
        "(title TEXT PRIMARY KEY, timesDisplayed INT, dontShowBefore INT, lastDisplayed INT)");
}

void QBAlert::addAlert(Alert alert, Listener callback, int timesToDisplay, int timesPerSession) {
    add({std::move(alert), std::move(callback), timesToDisplay, timesPerSession});
}

void QBAlert::addTimeControledAlert(Alert alert, Listener callback, int timesToDisplay, std::chrono::minutes interval) {
    add({std::move(alert), std::move(callback), timesToDisplay, 1, interval});
}

void QBAlert::displayAlert(const std::string& title) {
    const auto found = registry_.find(title);
    if (found == registry_.end()) return;
    Record& record = found->second;
    const auto row = readAlertRow(title);
    if (!row || timeStampIn() < row->dontShowBefore) return;
    if (!isWithinLimit(record.displayedThisSession, record.timesPerSession)) return;
    // The negative total needs its own test, because `isWithinLimit` would let -1 through, with a
    // limit or without.
    if (row->timesDisplayed < 0 || !isWithinLimit(row->timesDisplayed, record.timesToDisplay)) return;

    // The next wait runs from this showing: with 60 minutes, an alert shown at 10:00 is held back
    // until 11:00.
    if (record.timeInterval) {
        queryAlerts("UPDATE alerts SET dontShowBefore = ? WHERE title = ?", {timeStampIn(*record.timeInterval), title});
    }
    ++record.displayedThisSession;
    storeTimesDisplayed(title, row->timesDisplayed + 1);
    native().showAlert(record.alert, record.callback);
}

void QBAlert::dontShowAgain(const std::string& title) { storeTimesDisplayed(title, neverAgain); }

// Leaves the waiting time and this run's count alone, so either may still hold the alert back.
void QBAlert::resetAlert(const std::string& title) { storeTimesDisplayed(title, 0); }

std::optional<std::chrono::sys_seconds> QBAlert::getLastTimeDisplayed(const std::string& title) const {
    const auto row = readAlertRow(title);
    return row ? std::optional(std::chrono::sys_seconds(std::chrono::seconds(row->lastDisplayed))) : std::nullopt;
}

void QBAlert::add(Record record) {
    const std::string title = record.alert.title;
    // OR IGNORE keeps the row of an earlier run, and with it the total and the waiting time. A new
    // row without an interval may show at once.
    queryAlerts("INSERT OR IGNORE INTO alerts VALUES (?, 0, ?, ?)",
                {title, timeStampIn(record.timeInterval.value_or(0min)), timeStampIn()});
    // Registering a title again replaces its record, and so starts this run's count afresh.
    registry_[title] = std::move(record);
}

}  // namespace qb
