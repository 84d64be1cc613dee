#pragma once

#include <functional>
#include <vector>

#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

struct LeakReportConfig {
    Millis delay = 500ms;
    /// Prints one object; by default its address goes to the console.
    std::function<void(const Owner&)> print;
};

/// Reports, again and again, which of the objects that it tracks still exist. Tracking keeps nothing alive.
class QBLeakDetector : public TimerControls {
public:
    /// Starts the reports, unless they are running.
    void start(LeakReportConfig config = {});
    void stop() { stopTimer(kLeakDetector); }
    bool started() const { return hasTimer(kLeakDetector); }

    void track(const Owner& object);
    void untrack(const Owner& object);
    void untrackAll() { tracked_.clear(); }

private:
    static constexpr const char* kLeakDetector = "kLeakDetector";

    void report(const LeakReportConfig& config);

    std::vector<Weak<const Owner>> tracked_;
};

}  // namespace qb
