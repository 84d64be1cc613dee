/*
 * Brings the player's stored data up to the data version in the configuration at start. `init`
 * runs the setups on a first start and otherwise leaves the work to `forwardToVersion`, which
 * applies fixtures one version at a time. The data version in the settings ties them together: it
 * decides whether this is a first start and where the fixtures begin. The version of the build is
 * tracked under a key of its own and only serves analytics.
 */
#include "qbkitlibrary/versions/QBVersion.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb::QBVersion {

namespace {

const QBVersionConfig& versionConfig() {
    const auto* config = findModule<QBVersionConfig>();
    expect(config, "ERROR : QBVersion : init - QBVersionConfig not found!");
    return *config;
}

// Gives null both when the module does not load and when it lacks the name. `runSetup` then skips
// the setup, whereas `loadFixture` raises an error.
std::function<bool()> findFixtureFunction(const ModuleFunction& named) {
    const auto module = require<QBRequire>().load<FixtureModule>(named.module);
    return module && module->functions.contains(named.name) ? module->functions.at(named.name) : nullptr;
}

/// The data version reached, or nothing before the first start. A stored value that is no version is refused, as taking
/// it for a first start would run the setups over the player's data.
std::optional<int> storedVersion() {
    const Json stored = settings().read(kQBVersionNumber);
    if (stored.is_null()) return std::nullopt;
    const auto version = settings().readAs<int>(kQBVersionNumber);
    expect(version.has_value(), "ERROR : QBVersion : init - expected number on the stored version (got {} instead)!",
           stored.type_name());
    return version;
}

void runSetup(const QBVersionConfig::Setup& setup) {
    const auto* named = std::get_if<ModuleFunction>(&setup);
    if (!named) return std::get<std::function<void()>>(setup)();
    if (const auto function = findFixtureFunction(*named)) function();
}

void reportBuildVersion(bool isFirstStart) {
    constexpr const char* kLoggedVersion = "kLoggedVersion";
    const std::string version = buildSettings() ? buildSettings()->version : "Unknown";
    const auto logged = settings().readAs<std::string>(kLoggedVersion);
    // With nothing logged yet the comparison is false, so the version is reported.
    if (logged == version) return;
    // Data that has a version but no logged build counts as an update, since the player was there
    // before.
    analytics().sendEventHit("QB-General", !logged && isFirstStart ? "Install" : "Update", version);
    settings().write(kLoggedVersion, version);
}

}  // namespace

// False on a first start, otherwise true, even when a fixture has failed or the settings are
// provisional.
bool init() {
    const QBVersionConfig& config = versionConfig();
    // Settings that could not be read look like a first start, whose setups would run over the player's data.
    if (settings().isProvisional()) return true;
    // Must be read before the number is written below, as the report and the result still need it.
    const bool isFirstStart = !storedVersion();

    if (isFirstStart) {
        for (const auto& setup : config.initialSetup) runSetup(setup);
        // Written after the setups, so one that throws keeps the version from being recorded here.
        // Fresh data starts at the configured version and needs no fixtures.
        settings().write(kQBVersionNumber, config.version);
    } else {
        forwardToVersion(config.version);
    }
    reportBuildVersion(isFirstStart);
    return !isFirstStart;
}

void forwardToVersion(int target) {
    const auto stored = storedVersion();
    expect(stored.has_value(), "ERROR : QBVersion : forwardToVersion - there is no stored version!");
    // Only a warning: the loop below does not run, and the stored version stays higher.
    if (target < *stored)
        print("WARNING : QBVersion : forwardToVersion - update version is older that current version!");

    const auto& fixtures = versionConfig().fixtures;
    // A fixture is filed under the version it leads to. Going from 2 to 5 runs fixtures 3, 4 and
    // 5; a number without a fixture is passed over but still recorded. A negative stored version
    // starts from 0.
    for (int current = std::max(*stored, 0); current < target; ++current) {
        const auto fixture = fixtures.find(current + 1);
        if (fixture != fixtures.end() && !loadFixture(fixture->second)) {
            // Stops at the first failure, because later fixtures build on earlier ones. The stored
            // version stays at `current`, so the next call tries the same fixture again.
            return print(
                "WARNING : QBVersion : forwardToVersion - failed when running fixture #{0}! (current version: {0})",
                current);
        }
        // Recorded after each step, so that fixtures already applied are not run a second time
        // after a later failure.
        settings().write(kQBVersionNumber, current + 1);
    }
}

bool loadFixture(const QBVersionConfig::Fixture& fixture) {
    const auto* named = std::get_if<ModuleFunction>(&fixture);
    if (!named) return std::get<std::function<bool()>>(fixture)();
    const auto function = findFixtureFunction(*named);
    // A missing function throws, unlike a fixture that returns false, which only ends the
    // forwarding with a warning.
    expect(function, "ERROR : QBVersion : loadFixture - load method {} not found!", named->name);
    return function();
}

}  // namespace qb::QBVersion
