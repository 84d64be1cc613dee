#pragma once

#include <chrono>
#include <map>

#include "engine/native/Native.hpp"

namespace qb {

/// Shows alerts within limits that hold across runs. An alert is known by its title, and is registered in each run.
/// A failure of the database is sent as an error hit; an alert whose limits cannot be read is not shown.
class QBAlert {
public:
    using Listener = engine::Callback<engine::AlertEvent>;

    QBAlert();

    /// Registers an alert; a limit of 0 or less is none.
    void addAlert(engine::Alert alert, Listener callback = {}, int timesToDisplay = -1, int timesPerSession = 1);
    /// Registers an alert that shows once a run at most, and waits `interval` before each showing, the first included.
    void addTimeControledAlert(engine::Alert alert, Listener callback, int timesToDisplay,
                               std::chrono::minutes interval);
    /// The same, with no limit in total.
    void addTimeControledAlert(engine::Alert alert, Listener callback, std::chrono::minutes interval) {
        addTimeControledAlert(std::move(alert), std::move(callback), -1, interval);
    }

    /// Shows the alert if its limits allow it.
    void displayAlert(const std::string& title);
    /// Keeps it from showing until it is reset.
    void dontShowAgain(const std::string& title);
    /// Sets its total back to 0.
    void resetAlert(const std::string& title);
    /// When it was last shown, barred or reset, or else first registered; nothing for an unknown title.
    std::optional<std::chrono::sys_seconds> getLastTimeDisplayed(const std::string& title) const;

private:
    struct Record {
        engine::Alert alert;
        Listener callback;
        int timesToDisplay = -1;
        int timesPerSession = 1;
        std::optional<std::chrono::minutes> timeInterval;
        int displayedThisSession = 0;
    };

    void add(Record record);

    std::map<std::string, Record> registry_;
};

}  // namespace qb
