#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qb {

/// The settings key of the version that the stored data has reached.
inline constexpr const char* kQBVersionNumber = "QBVersionNumber";

/// A module of named setups and fixtures, defined with `QBRequire`.
struct FixtureModule {
    std::map<std::string, std::function<bool()>> functions;
};

/// Names a function of a `FixtureModule`.
struct ModuleFunction {
    std::string module;
    std::string name;
};

struct QBVersionConfig {
    using Setup = std::variant<std::function<void()>, ModuleFunction>;
    /// Brings the data one version forward, and says whether it did.
    using Fixture = std::variant<std::function<bool()>, ModuleFunction>;

    /// The latest version of the data.
    int version = 1;
    /// What runs on the very first start, in place of the fixtures.
    std::vector<Setup> initialSetup{};
    /// By the version that each leads to.
    std::map<int, Fixture> fixtures{};
};

/// Brings stored data forward, one version at a time.
namespace QBVersion {

/// Sets the data up or brings it forward, and reports an installation or an update. False on the first start.
bool init();
/// Runs the fixtures from the stored version up to the target, storing each step, until one fails.
void forwardToVersion(int target);
/// Runs one fixture and gives its result.
bool loadFixture(const QBVersionConfig::Fixture& fixture);

}  // namespace QBVersion

}  // namespace qb
