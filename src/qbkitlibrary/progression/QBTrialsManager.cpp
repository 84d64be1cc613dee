/*
 * Turns the wall-clock time measured by a `RefillPeriod` into whole periods and books their yield
 * on a credits counter, within the bounds. The count lives in the ledger and is read afresh for
 * each decision, so credits added elsewhere are taken into account.
 */
#include "qbkitlibrary/progression/QBTrialsManager.hpp"

#include <limits>

#include "qbkitlibrary/storage/QBCredits.hpp"

namespace qb {
namespace {

// The length is a divisor when periods are counted, so zero or less would give no usable number.
void expectPositivePeriod(std::string_view operation, Seconds updateTime) {
    expect(updateTime > 0s, "ERROR : QBTrialsManager : {} - updateTime must be positive, got {}", operation,
           updateTime.count());
}

}  // namespace

QBTrialsManager::QBTrialsManager(QBTrialsManagerParams params) : params_(std::move(params)), period_(params_.key) {
    expect(!params_.trialsCredit.empty(), "ERROR : QBTrialsManager : new - trialsCredit names no counter");
    expectPositivePeriod("new", params_.updateTime);
}

void QBTrialsManager::check(Save when) const {
    if (isAtRest()) period_.restart(Save::later);
    // The new period reaches the disk with the count that it accounts for; see `RefillPeriod`.
    if (const double periods = period_.takeWholePeriods(params_.updateTime, Save::later); periods > 0) {
        update(periods, when);
    }
}

void QBTrialsManager::update(double times, Save when) const {
    const double count = getCurrentTrials();
    // At 48 of 50, five periods of 1 add only 2. A count of 60 gets -10, which brings it back to
    // the maximum.
    const double amount =
        std::max(params_.minTrials - count, std::min(params_.maxTrials - count, params_.trialsForUpdate * times));
    if (amount != 0) credits().addCredits(params_.trialsCredit, amount, when);
}

QBTrialsManager::ClockCheck QBTrialsManager::checkForNegativeTime(bool shouldFix) const {
    const Seconds difference = period_.elapsed();
    // The result still describes the clock as it was before this restart.
    if (difference < 0s && shouldFix) period_.restart(Save::later);
    return {difference < 0s, std::chrono::abs(difference), difference};
}

double QBTrialsManager::getCurrentTrials() const { return credits().getCredits(params_.trialsCredit); }

double QBTrialsManager::addCurrentTrials(double amount) const {
    return credits().addCredits(params_.trialsCredit, amount);
}

Seconds QBTrialsManager::timeToTrials(double trials) const {
    const double missing = trials - getCurrentTrials();
    // Tested first, as a product of 0 would otherwise give infinity below.
    if (missing == 0) return 0s;
    // A target that lies against the direction of change, or a rate of zero, is never reached.
    if (missing * params_.trialsForUpdate <= 0) return Seconds(std::numeric_limits<double>::infinity());
    return isAtRest() ? 0s : params_.updateTime * missing / params_.trialsForUpdate;
}

void QBTrialsManager::setUpdateTime(Seconds updateTime) {
    expectPositivePeriod("setUpdateTime", updateTime);
    params_.updateTime = updateTime;
}

// The direction matters: a draining counter at its maximum is not at rest, and with a rate of zero
// none is.
bool QBTrialsManager::isAtRest() const {
    return (params_.trialsForUpdate > 0 && isMaxed()) || (params_.trialsForUpdate < 0 && isMin());
}

}  // namespace qb
