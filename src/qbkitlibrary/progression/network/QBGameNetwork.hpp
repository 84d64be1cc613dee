#pragma once

#include <map>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/progression/network/GameNetworkService.hpp"

namespace qb {

/// Optional: what each service calls the game's achievements and boards. An empty identifier counts as missing.
struct QBGameNetworkConfig {
    struct Achievement {
        std::string gamecenterID;
        std::string gpgsID;
    };
    struct Leaderboard {
        std::string gamecenterID;
        std::string gpgsID;
        double multiplier = 1;  ///< For the scores that go to Google Play.
    };

    std::map<std::string, Achievement> achievements;
    std::map<std::string, Leaderboard> leaderboards;
};

/// Sends achievements and scores to the game network of the build's store. Unlocks are remembered in the settings until
/// the service has confirmed them. Without the plug-in, and in the simulator, every operation does nothing.
class QBGameNetwork : public Owner {
public:
    using Listener = GameNetworkService::Listener;

    QBGameNetwork();

    /// Adds the configured achievements to the cache and starts the service.
    void init();
    bool isConnected() const { return service_ && service_->isConnected(); }
    /// Logs in and, if that succeeds, sends the unlocks that are not confirmed yet.
    void login(const Listener& callback = {});
    void logout(const Listener& callback = {});

    /// Records the unlock of a configured achievement and sends it unless it is confirmed. The callback hears the
    /// answer.
    void unlockAchievement(const std::string& id, const Listener& extraCallback = {}, bool showBanner = false);
    /// Nothing for an achievement that is not configured.
    std::optional<bool> isAchievementUnlocked(const std::string& id) const;
    std::optional<bool> isAchievUnlocked(const std::string& id) const { return isAchievementUnlocked(id); }
    const auto& getAchievementsArray() const { return config_.achievements; }
    const auto& getAchievArray() const { return getAchievementsArray(); }
    /// Locks every achievement again; only Game Center can.
    void resetAchievements();
    /// Has nothing to do: the cache is always at hand.
    void loadAchievements() {}
    void showAchievements();

    /// Sends a score to a board, which must be configured.
    void postHighScore(const std::string& boardID, std::optional<double> score);
    /// Opens the leaderboards screen; Game Center opens it on that board.
    void showLeaderboard(const std::string& boardID = {});

private:
    void synchronize();

    GameNetworkService* service_ = nullptr;
    QBGameNetworkConfig config_;
    std::optional<GameNetworkProvider> provider_;
};

inline QBGameNetwork& gameNetwork() { return require<QBGameNetwork>(); }

}  // namespace qb
