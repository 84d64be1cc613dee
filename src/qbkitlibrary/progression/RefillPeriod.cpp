/*
 * Counts the periods that have passed since a start that is kept twice, in the settings and as a
 * note in the credits ledger. A restart writes both.
 */
#include "qbkitlibrary/progression/RefillPeriod.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/QBCredits.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

WallMoment RefillPeriod::start() const {
    if (const auto noted = momentOf(credits().note(key_), "lastUpdateTime")) return *noted;
    if (const auto stored = momentOf(settings().readObject(key_), "lastUpdateTime")) return *stored;
    // While the settings cannot be read, a period begun now would later replace the real one.
    if (!settings().isProvisional()) restart(Save::now);
    return wholeWallMoment();
}

void RefillPeriod::restart(Save when) const {
    const Json record = {{"lastUpdateTime", static_cast<std::int64_t>(secondsOf(wholeWallMoment()))}};
    settings().write(key_, record, when);
    credits().setNote(key_, record, Save::later);
}

double RefillPeriod::takeWholePeriods(Seconds length, Save when) const {
    // With a length of 10 s, 35 s give 3 periods. A clock behind the start gives a negative
    // number, hence 0 and no restart.
    const double periods = std::floor(elapsed() / length);
    if (periods < 1) return 0;
    restart(when);
    return periods;
}

}  // namespace qb
