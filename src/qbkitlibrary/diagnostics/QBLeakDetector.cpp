/*
 * Holds weak references to objects and prints the surviving ones from a repeating timer. `track`
 * and `untrack` edit the list, and a report drops the dead entries before it prints.
 */
#include "qbkitlibrary/diagnostics/QBLeakDetector.hpp"

#include <fmt/format.h>

namespace qb {

void QBLeakDetector::start(LeakReportConfig config) {
    if (started()) return;
    if (!config.print) config.print = [](const Owner& object) { print("{}", fmt::ptr(&object)); };
    // The timer holds its own copy of the settings, so new ones take a stop and another start.
    startTimer(
        kLeakDetector, config.delay, [this, config] { report(config); }, Timer::forever);
}

void QBLeakDetector::track(const Owner& object) {
    // Removing it first keeps an object that is tracked twice from being listed twice.
    untrack(object);
    tracked_.emplace_back(&object);
}

void QBLeakDetector::untrack(const Owner& object) {
    std::erase_if(tracked_, [&](const auto& tracked) { return tracked.get() == &object; });
}

void QBLeakDetector::report(const LeakReportConfig& config) {
    const double time = Seconds(wallNow().time_since_epoch()).count();
    std::erase_if(tracked_, [](const auto& tracked) { return !tracked; });
    print("= QBLeakDetector START = : \t{}\t{:.3f}", fmt::ptr(this), time);
    // The loop runs over a copy, so `print` may track or untrack objects. The check inside skips
    // an object that an earlier `print` destroyed.
    for (const auto& object : std::vector(tracked_)) {
        if (object) config.print(*object);
    }
    print("Script objects tracked:\t{}", tracked_.size());
    print("= QBLeakDetector  END  = : \t{}\t{:.3f}", fmt::ptr(this), time);
}

}  // namespace qb
