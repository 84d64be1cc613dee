#pragma once

#include <string>
#include <utility>
#include <vector>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "support/engine/EngineTest.hpp"

namespace qb {

/// A runtime with the library's configuration in place. Modules start at first use, not by the library's start-up.
/// A fixture that overrides `launch` calls this one first.
class LibraryTest : public EngineTest {
protected:
    void launch() override;

    /// Restarts the application as a debug build.
    void restartInDebug();
    /// Restarts the application on another platform, such as "iPhone OS", "Android" or "WinPhone".
    void restartOn(const std::string& platformName, const std::string& platformVersion = "");

    /// Sets a host, identifier or key of "Settings.json", now and across restarts.
    void setHostSetting(const std::string& key, const std::string& value);

    /// The error hits so far, which are then forgotten.
    std::vector<std::string> takeErrorHits() { return std::exchange(errorHits, {}); }

    /// Provided at each start; within a run, change `configQB()` or `storeFlags()` themselves.
    ConfigQB config;
    QBStore store{.google = true};
    std::vector<std::string> errorHits;
};

}  // namespace qb
