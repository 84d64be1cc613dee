#pragma once

#include "qbkitlibrary/ads/mediation/NetworkOrdering.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

/// What the modules of all ad types share: the networks that have been loaded for the type.
class Mediation : public TimerControls {
public:
    /// How one ad type differs from the others.
    struct Rules {
        AdType type;
        std::vector<std::string> possibleNetworks;
        std::string debugNetwork;  ///< Empty for a type that has no debug mode.
        /// In debug mode the list's entry for the debug network is ignored too, and the network is set up bare.
        bool debugModeIgnoresList = false;
        /// For an entry that gives none for the type. Without a default weight, the entry's general one counts.
        NetworkSettings defaults{.backfillPriority = kDefaultBackfillPriority};
    };

    /// Loads and initialises the network of an entry of the ads list, if it is enabled and serves this ad type.
    void addNetwork(const NetworkInfo& info);

    /// In debug mode the type's debug network is loaded, and no other is taken.
    void setDebugMode(bool enabled);

    /// The keys of the networks that can serve this ad type.
    std::vector<std::string> getAvailableNetworks() const { return rules_.possibleNetworks; }

protected:
    explicit Mediation(Rules rules) : rules_(std::move(rules)) {}

    /// What each network is handed at its initialisation.
    virtual AdCallbacks networkCallbacks() { return {}; }

    bool isDebugMode() const { return debugMode_; }
    const std::map<std::string, AdNetwork*>& loadedNetworks() const { return loaded_; }
    /// The loaded network under that key, or null.
    AdNetwork* findNetwork(const std::string& key) const;

    /// The keys of the loaded networks whose weight for the screen is above 0.
    std::vector<std::string> weightedNetworks(const std::string& screenTag) const;
    /// One of those, drawn by weight; the empty key when there is none.
    std::string drawNetwork(const std::string& screenTag) const;

    /// The ordering of the loaded ones among a screen's networks, which take on the screen's own settings.
    NetworkOrdering newOrdering(const std::string& screenTag, std::vector<ScreenNetwork> networks) const;

private:
    AdNetwork* initNetwork(const NetworkInfo& info);
    void loadBareDebugNetwork();
    double weightOf(const std::string& key, const std::string& screenTag) const;

    Rules rules_;
    std::map<std::string, AdNetwork*> loaded_;
    bool debugMode_ = false;
};

}  // namespace qb
