#include "qbkitlibrary/progression/RefillPeriod.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

WallMoment RefillPeriod::start() const {
    if (const auto stored = momentOf(settings().readObject(key_), "lastUpdateTime")) return *stored;
    // While the settings cannot be read, a period begun now would later replace the real one.
    if (!settings().isProvisional()) restart(Save::now);
    return wholeWallMoment();
}

void RefillPeriod::restart(Save when) const {
    settings().write(key_, {{"lastUpdateTime", static_cast<std::int64_t>(secondsOf(wholeWallMoment()))}}, when);
}

double RefillPeriod::takeWholePeriods(Seconds length, Save when) const {
    const double periods = std::floor(elapsed() / length);
    if (periods < 1) return 0;
    restart(when);
    return periods;
}

}  // namespace qb
