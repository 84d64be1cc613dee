#pragma once

#include <optional>
#include <string>

namespace qb {

/// Where each store's build fetches its ads list. An empty address turns advertising off; a missing one is a mistake
/// of the build, and is reported.
struct QBAdsConfig {
    std::optional<std::string> urliOS;
    std::optional<std::string> urlAndroid;
    std::optional<std::string> urlAmazon;
    std::optional<std::string> urlMicrosoft;
    /// Keeps the ads list from switching to the debug networks in the simulator.
    bool disableDummyOnSimulator = false;
};

/// The address of the maker's more-games page.
struct QBMoreGamesConfig {
    std::string url;
};

}  // namespace qb
