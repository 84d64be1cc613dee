#pragma once

#include "qbkitlibrary/runtime/WallClock.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

/// When the current period of a timed refill began, in whole seconds of the wall clock. It is kept in the settings, so
/// time counts while the application is closed.
///
/// A check saves the refill that a new period brings, but not the period itself, and the two would lie in different
/// files, which a kill may find saved one without the other. So each new period is noted in the credits ledger too,
/// whose save takes it to the disk with the counts that it accounts for; the ledger's note is the one that is read.
class RefillPeriod {
public:
    explicit RefillPeriod(std::string settingsKey) : key_(std::move(settingsKey)) {}

    /// When it began. Without a usable record it begins now, and that is saved.
    WallMoment start() const;
    /// Negative while the clock stands before the start.
    Seconds elapsed() const { return wholeWallMoment() - start(); }
    /// Begins a period now.
    void restart(Save when) const;
    /// How many whole periods of that length have passed. If any have, the next begins now: the rest is dropped.
    double takeWholePeriods(Seconds length, Save when) const;

private:
    std::string key_;
};

}  // namespace qb
