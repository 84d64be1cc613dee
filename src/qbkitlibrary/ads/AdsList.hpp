#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/ads/AdConstants.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// How often, and how early, a network is tried.
struct NetworkSettings {
    /// Its relative frequency as the first choice; 0 for never.
    std::optional<double> weight;
    /// Lower is tried earlier when the first choice fails; 0 or less for never.
    std::optional<double> backfillPriority;
};

/// One network of the ads list.
struct NetworkInfo {
    std::string name;
    std::set<AdType> types;
    /// The types that are accepted but only printed: "alert" and "sound".
    std::set<std::string> printedTypes;
    bool enabled = false;
    Json networkParams = Json::object();
    /// Serves the ad types for which `settings` has no weight.
    std::optional<double> weight;
    std::map<AdType, NetworkSettings> settings;
};

/// A network that may serve one screen, and how that screen departs from the network's own settings.
struct ScreenNetwork {
    std::string name;
    std::optional<NetworkSettings> settings;
};

/// One place where an interstitial or a native ad may appear. Native ads have only `networks`.
struct ScreenInfo {
    double prob = 1;  ///< The probability that a ready interstitial is shown.
    /// The order of caching at the start: ascending, without a value last, and not at all when negative.
    std::optional<double> initialLoadPriority;
    bool ignoreCutOff = false;
    std::optional<std::vector<ScreenNetwork>> networks;
};

/// By screen tag.
using ScreenInfos = std::map<std::string, ScreenInfo>;

struct BannerConfig {
    Seconds cyclingPeriod = 30s;  ///< 0 or less keeps the first banner.
};

struct InterstitialConfig {
    Seconds cutOffTimer = -1s;  ///< The least time between two attempts.
    double showAfterCalls = 0;  ///< How many of the installation's first requests are skipped.
};

struct MoreGamesConfig {
    bool cache = false;
    Millis delayCacheFor{};
};

/// The remote document that configures all advertising.
struct AdsList {
    struct Configs {
        bool debug = false;
        std::optional<BannerConfig> banner;
        std::optional<InterstitialConfig> interstitial;
        bool hasIncentivizedInterstitial = false;
        std::optional<MoreGamesConfig> moreGames;
        bool hasNative = false;
    };

    Configs configs;
    std::vector<NetworkInfo> networks;
    std::optional<ScreenInfos> interstitials;
    std::optional<ScreenInfos> native;

    /// Nothing when the text is no JSON object or a known key holds the wrong kind of value: half a list could show ads
    /// more often than its author allows.
    static std::optional<AdsList> parse(std::string_view text);
};

}  // namespace qb
