#pragma once

#include <optional>

#include "qbkitlibrary/progression/QBTrialsManager.hpp"

namespace qb::old {

/// Optional: the counter that is refilled when `init` names none.
struct QBTrialsManagerV1Config {
    std::string kCreditTrial;
};

struct TrialsParamsV1 {
    std::string trialsCredit;    ///< The counter in the credits ledger.
    double trialsForUpdate = 1;  ///< Gained in each period.
    double maxTrials = 50;
    Seconds updateTime{10};  ///< The length of a period.
};

/// The first version of the trials manager: one for the whole program, which only refills. It has no timer: call
/// `check`.
class QBTrialsManagerV1 {
public:
    /// Comes before all else. Begins the first period, unless one has begun in this or an earlier run.
    void init(TrialsParamsV1 params = {});
    /// Adds the credits of the whole periods that have passed; if there were any, the next begins now.
    void check() const;
    /// Adds the credits of that many periods, up to the maximum. A count above the maximum is left alone.
    void update(double times = 1) const;

    /// What is left of the period; zero or less when `check` is due.
    Seconds timeToUpdate() const { return manager().timeToUpdate(); }
    bool isMaxed() const { return manager().isMaxed(); }
    /// How long the missing credits take, the period under way not counted.
    Seconds timeToFullTrials() const { return isMaxed() ? 0s : manager().timeToFullTrials(); }

private:
    const QBTrialsManager& manager() const;

    std::optional<QBTrialsManager> manager_;
};

}  // namespace qb::old
