/*
 * Keeps a record of each achievement in the settings and passes unlocks and scores on to the
 * service. `init` merges the configured achievements into that cache, settles the provider from
 * the store and only then starts the service, whose answer leads to `login` or straight to
 * `synchronize`. `unlockAchievement` writes to the cache before it calls the service, and marks a
 * record as sent only after a successful answer. `synchronize` goes through the cache and repeats
 * the unlocks that lack this mark.
 */
#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kUnlockCacheKey = "kGameNetworkAchievementsKey";

Json unlockCache() { return settings().readObject(kUnlockCacheKey); }

/// Changes the cache, of which `change` sees only the records that are objects.
void editUnlockCache(std::function<void(Json& cache)> change) {
    settings().update(kUnlockCacheKey, [change = std::move(change)](Json& cache) {
        // Indexing by name throws on a JSON array, text or number, so the cache and its records
        // are brought into shape before `change` touches them.
        if (!cache.is_object()) cache = Json::object();
        std::erase_if(cache.get_ref<Json::object_t&>(), [](const auto& entry) { return !entry.second.is_object(); });
        change(cache);
    });
}

void clearInEveryRecord(const char* flag) {
    editUnlockCache([flag](Json& cache) {
        for (Json& record : cache) record[flag] = false;
    });
}

void addIdentifier(Json& record, const char* key, const std::string& identifier) {
    // An identifier already stored as text stays, even if the configuration now holds another one.
    if (!identifier.empty() && !memberOf(record, key).is_string()) record[key] = identifier;
}

std::optional<GameNetworkProvider> providerOfStore() {
    const auto store = require<QBConfigSelectorByStore>().getCurrentStore();
    if (store == Store::apple) return GameNetworkProvider::gameCenter;
    if (store == Store::google) return GameNetworkProvider::googlePlay;
    return std::nullopt;
}

}  // namespace

QBGameNetwork::QBGameNetwork()
    : service_(platform().simulator ? nullptr : findPlugin<GameNetworkService>(GameNetworkService::pluginName)) {
    init();
}

void QBGameNetwork::init() {
    if (!service_) return;
    if (const auto* config = findModule<QBGameNetworkConfig>()) config_ = *config;
    editUnlockCache([achievements = config_.achievements](Json& cache) {
        for (const auto& [id, achievement] : achievements) {
            // `emplace` leaves an existing record as it is, so the flags of earlier runs survive;
            // only a new id starts with an empty object.
            Json& record = *cache.emplace(id, Json::object()).first;
            addIdentifier(record, "gamecenterID", achievement.gamecenterID);
            addIdentifier(record, "gpgsID", achievement.gpgsID);
        }
    });

    provider_ = providerOfStore();
    if (!provider_) return;
    const auto onAnswer = [this](const GameNetworkAnswer& answer) {
        // Google Play goes on to log in whatever the answer was, and `login` synchronizes if that
        // succeeds. For Game Center a successful start is enough to synchronize.
        if (provider_ == GameNetworkProvider::googlePlay) {
            login();
        } else if (answer.isSuccess()) {
            synchronize();
        }
    };
    service_->init(*provider_, {*this, onAnswer});
}

void QBGameNetwork::login(const Listener& callback) {
    const auto onAnswer = [this, callback](const GameNetworkAnswer& answer) {
        if (answer.isSuccess()) synchronize();
        callback(answer);
    };
    if (service_) service_->login(true, {*this, onAnswer});
}

void QBGameNetwork::logout(const Listener& callback) {
    if (!service_) return;
    service_->logout();
    // The service's `logout` reports nothing, so the callback gets a default answer, which counts
    // as success, and gets it after this method has returned.
    if (callback) QBTimer::performWithDelay(*this, 1ms, [callback] { callback({}); });
}

void QBGameNetwork::unlockAchievement(const std::string& id, const Listener& extraCallback, bool showBanner) {
    if (!service_) return;
    // A snapshot from before the edit below. The identifiers and "sent" are read from it later,
    // and the edit changes neither.
    const Json record = memberOf(unlockCache(), id);
    if (!record.is_object()) return;
    editUnlockCache([id, showBanner](Json& cache) {
        cache[id]["unlocked"] = true;
        cache[id]["showBanner"] = showBanner;
    });

    const Json& identifier = memberOf(record, provider_ == GameNetworkProvider::gameCenter ? "gamecenterID" : "gpgsID");
    // Without a provider the line above has picked "gpgsID", but this check returns before that is
    // used. The unlock stays in the cache in each of these cases.
    if (!provider_ || !identifier.is_string() || flagOf(record, "sent") == true) return;
    const auto onAnswer = [id, extraCallback](const GameNetworkAnswer& answer) {
        // After a failed answer the record has "unlocked" but not "sent", which is just what
        // `synchronize` looks for on its next run.
        if (answer.isSuccess()) editUnlockCache([id](Json& cache) { cache[id]["sent"] = true; });
        extraCallback(answer);
    };
    service_->unlockAchievement({.identifier = identifier.get<std::string>(), .showsCompletionBanner = showBanner},
                                {*this, onAnswer});
}

std::optional<bool> QBGameNetwork::isAchievementUnlocked(const std::string& id) const {
    const Json record = service_ ? memberOf(unlockCache(), id) : Json();
    // A known achievement without the flag reads as false; an id with no record gives nothing.
    return record.is_object() ? std::optional(flagOf(record, "unlocked") == true) : std::nullopt;
}

void QBGameNetwork::resetAchievements() {
    // `init` sets `provider_` only when there is a service, so this check also guards the call
    // through `service_` below.
    if (provider_ != GameNetworkProvider::gameCenter) return;
    // "sent" goes at once, but "unlocked" only when the service confirms. If the reset fails, the
    // unlocks are still recorded and count as unsent, so the next `synchronize` sends them again.
    clearInEveryRecord("sent");
    const auto onAnswer = [](const GameNetworkAnswer& answer) {
        if (answer.isSuccess()) clearInEveryRecord("unlocked");
    };
    service_->resetAchievements({*this, onAnswer});
}

void QBGameNetwork::showAchievements() {
    if (service_) service_->showAchievements();
}

void QBGameNetwork::postHighScore(const std::string& boardID, std::optional<double> score) {
    if (!service_) return;
    if (!score) return printLine("WARNING : QBGameNetwork : trying to post nil score to Game Center");
    expect(!boardID.empty(), "ERROR : QBGameNetwork : postHighScore - boardID cannot be nil");
    expect(config_.leaderboards.contains(boardID),
           "ERROR : QBGameNetwork : postHighScore - No leaderboard was found with boardID {}", boardID);

    const auto& board = config_.leaderboards.at(boardID);
    if (provider_ == GameNetworkProvider::gameCenter && !board.gamecenterID.empty()) {
        service_->setHighScore(board.gamecenterID, *score);
    } else if (provider_ == GameNetworkProvider::googlePlay && !board.gpgsID.empty()) {
        // With a multiplier of 100, a score of 12.5 is posted as 1250; the Game Center branch
        // sends 12.5 as it is.
        service_->setHighScore(board.gpgsID, *score * board.multiplier);
    }
}

void QBGameNetwork::showLeaderboard(const std::string& boardID) {
    if (!service_) return;
    const auto board = config_.leaderboards.find(boardID);
    const bool opensOnBoard = provider_ == GameNetworkProvider::gameCenter && board != config_.leaderboards.end() &&
                              !board->second.gamecenterID.empty();
    service_->showLeaderboards(opensOnBoard ? std::optional(GameNetworkService::Board{board->second.gamecenterID})
                                            : std::nullopt);
}

void QBGameNetwork::synchronize() {
    // Works on a copy, because `unlockAchievement` edits the stored cache during the loop.
    const Json cache = unlockCache();
    for (const auto& [id, record] : cache.items()) {
        if (flagOf(record, "unlocked") == true && flagOf(record, "sent") != true) {
            unlockAchievement(id, {}, flagOf(record, "showBanner") == true);
        }
    }
}

}  // namespace qb
