#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// What a network makes of the parameters that the ads list gives it, on this device.
struct BridgeSetup {
    /// Of the plug-in's `init`; without them that is not called.
    std::optional<Json> initArguments = Json::array();
    Size bannerSize{320, 50};
    /// What the plug-in's `showBanner` takes after the position; without them no banner can be shown.
    std::optional<Json> bannerArguments;
    bool canLoadInterstitials = true;
};

/// How one network's bridge differs from the others.
struct BridgeTraits {
    /// How the bridge learns that an ad is ready.
    enum class Readiness {
        never,    ///< The network has no such ads.
        event,    ///< The plug-in is told to load one, and answers.
        asked,    ///< The plug-in loads by itself, and is asked.
        assumed,  ///< It is always taken as ready.
    };

    /// The parameters without which the network cannot start.
    struct Requirement {
        std::vector<const char*> allOf;
        std::vector<const char*> anyOf;
        const char* message = "";
        bool onlyWithPlugin = false;
    };

    std::string_view key;
    std::string_view pluginName;
    Requirement requirement;
    /// Gives nothing when the network cannot start for now. Without it the network starts from `requirement.allOf`.
    std::optional<BridgeSetup> (*setUp)(const Json& networkParams) = nullptr;

    bool hasBanners = false;
    Readiness interstitials = Readiness::event;
    Readiness rewardedVideos = Readiness::never;
    bool playsVideo = false;
    bool blocksUI = true;  ///< Whether the plug-in tells when a banner takes over the screen.

    bool takesContentPositions = false;  ///< The plug-in converts a banner's position by itself.
    bool answersWithInstanceKey = false;
    bool swallowsBackKey = false;  ///< Android hands the press that closes its interstitial on to the game.
    bool hasLowerCasePlacements = false;

    /// How the network starts, if it can. Throws when a parameter is missing or unusable.
    std::optional<BridgeSetup> setupFor(const Json& networkParams, bool hasPlugin) const;
};

/// The traits of the network with that key, which must have a bridge over an `AdPlugin`.
const BridgeTraits& bridgeTraits(std::string_view key);

}  // namespace qb
