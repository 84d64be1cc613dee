/*
 * Declares the boundary between the game and the platform's achievements and leaderboards: the
 * caller names a provider in `init`, and the calls that take a listener all report through one
 * answer type.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

enum class GameNetworkProvider { gameCenter, googlePlay };

struct GameNetworkAnswer {
    bool isError = false;
    std::optional<int> errorCode;

    // A code counts as a failure even when `isError` is false, so an answer left at its defaults
    // is a success.
    bool isSuccess() const { return !isError && !errorCode; }
};

/// The platform's side of the game network: a plug-in that most builds lack.
class GameNetworkService : public engine::Plugin {
public:
    static constexpr const char* pluginName = "gameNetwork";

    using Listener = engine::Callback<GameNetworkAnswer>;
    struct Unlock {
        std::string identifier;
        // A percentage, so the default stands for a complete unlock.
        double percentComplete = 100;
        bool showsCompletionBanner = false;
    };
    struct Board {
        std::string category;
        std::string timeScope = "Week";
    };

    virtual void init(GameNetworkProvider provider, Listener listener) = 0;
    virtual void login(bool userInitiated, Listener listener) = 0;
    virtual void logout() = 0;
    virtual bool isConnected() = 0;

    virtual void unlockAchievement(const Unlock& unlock, Listener listener) = 0;
    virtual void resetAchievements(Listener listener) = 0;
    virtual void setHighScore(const std::string& category, double value) = 0;

    virtual void showAchievements() = 0;
    /// Opens the leaderboards screen, on that board if one is given.
    virtual void showLeaderboards(const std::optional<Board>& board) = 0;
};

}  // namespace qb
