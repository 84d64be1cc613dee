#pragma once

#include "qbkitlibrary/progression/RefillPeriod.hpp"

namespace qb {

struct QBTrialsManagerParams {
    std::string key = "kTrialsManagerDefaultKey";  ///< Of the settings; managers with one key share their period.
    std::string trialsCredit;                      ///< The counter in the credits ledger; required.
    double trialsForUpdate = 1;                    ///< Gained in each period; negative to drain.
    double maxTrials = 50;
    double minTrials = 0;
    Seconds updateTime{10};  ///< The length of a period, which must be positive.
};

/// Refills or drains a counter of the credits ledger as wall-clock time passes. It has no timer: call `check`.
class QBTrialsManager {
public:
    struct ClockCheck {
        bool isNegative = false;  ///< The clock stands before the start of the period.
        Seconds distance{};
        Seconds difference{};  ///< The same, with its sign.
    };

    explicit QBTrialsManager(QBTrialsManagerParams params);

    /// Begins the first period, unless one has begun in this or an earlier run.
    void init() const { period_.start(); }
    /// Applies the periods that have passed. A counter at its bound earns nothing for later.
    void check(Save when = Save::now) const;
    /// Applies that many periods at once, and brings the count within its bounds.
    void update(double times = 1, Save when = Save::now) const;

    /// What is left of the period; negative when `check` is overdue.
    Seconds timeToUpdate() const { return params_.updateTime - period_.elapsed(); }
    WallMoment getLastUpdateTime() const { return period_.start(); }
    /// Tells whether the clock was set back and, if asked to, then begins a period now.
    ClockCheck checkForNegativeTime(bool shouldFix = false) const;

    double getCurrentTrials() const;
    /// Adds regardless of the bounds, and gives the new count.
    double addCurrentTrials(double amount = 1) const;
    double getMaxTrials() const { return params_.maxTrials; }
    bool isMaxed() const { return getCurrentTrials() >= params_.maxTrials; }
    bool isMin() const { return getCurrentTrials() <= params_.minTrials; }

    /// How long time alone takes to reach that count, the period under way not counted; infinite if it never does.
    Seconds timeToTrials(double trials) const;
    Seconds timeToMinTrials() const { return timeToTrials(params_.minTrials); }
    Seconds timeToMaxTrials() const { return timeToTrials(params_.maxTrials); }
    Seconds timeToFullTrials() const { return timeToMaxTrials(); }

    double getTrialsForUpdate() const { return params_.trialsForUpdate; }
    void setTrialsForUpdate(double trials) { params_.trialsForUpdate = trials; }
    Seconds getUpdateTime() const { return params_.updateTime; }
    void setUpdateTime(Seconds updateTime);

private:
    /// Whether the count lies at the bound towards which time moves it.
    bool isAtRest() const;

    QBTrialsManagerParams params_;
    RefillPeriod period_;
};

}  // namespace qb
