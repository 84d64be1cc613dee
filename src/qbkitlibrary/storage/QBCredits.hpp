#pragma once

#include <map>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/core/Signal.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

/// Optional: what each counter holds on a first start.
struct QBCreditsConfig {
    std::map<std::string, double> startingValues;
};

struct CreditsChange {
    std::string name;
    double previousValue = 0;
    double newValue = 0;
    bool saved = false;

    bool operator==(const CreditsChange&) const = default;
};

/// Heard for every counter; `kCreditsChanged / "coins"` for one.
inline const Signal<CreditsChange> kCreditsChanged{"QBCredits", "creditsChanged"};

/// Named counters that last from one run to the next and announce every change.
class QBCredits {
public:
    QBCredits() { init(); }

    /// Adds the configured counters that the ledger lacks, and saves.
    void init();

    /// The counter's value; 0 when there is none.
    double getCredits(const std::string& name);
    /// Stores the value, then notifies, also when it is unchanged.
    void setCredits(const std::string& name, double quantity, Save when = Save::now);
    /// Raises the counter and gives its new value.
    double addCredits(const std::string& name, double quantity = 1, Save when = Save::now);
    /// Lowers the counter, below zero if need be, and gives its new value.
    double removeCredits(const std::string& name, double quantity = 1, Save when = Save::now);
    /// Forgets the counter without notifying.
    void deleteCredits(const std::string& name, Save when = Save::now);
    /// Writes the ledger to the disk.
    void saveCredits() { ledger_.save(); }

    /// What a caller keeps beside the counters, so that it reaches the disk with their next save; null when nothing is
    /// kept under the key. It is no counter, no notification tells of it, and a counter of any name leaves it be.
    engine::Json note(const std::string& key);
    void setNote(const std::string& key, const engine::Json& value, Save when = Save::now);

private:
    double shift(std::string_view operation, const std::string& name, double amount, Save when);
    double change(const std::string& name, std::function<double(double)> newValueFrom, Save when);

    StoredTable ledger_{"QBCreditsFile.json"};
};

inline QBCredits& credits() { return engine::require<QBCredits>(); }

}  // namespace qb
