/*
 * Offers the more-games pages of the loaded networks, optionally cached in advance, and passes
 * their closing or failure on as notifications. The networks get these callbacks when addNetwork
 * initialises them.
 */
#include "qbkitlibrary/ads/mediation/QBAdsMoreGames.hpp"

#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"

namespace qb {
namespace {

constexpr const char* moreGamesScreenTag = "MoreGamesScreen";

void announceMoreGamesClosed() { notifications().notify(kMoreGamesClosedNotification); }

void announceMoreGamesFailed() {
    // A failure counts as closed too, so a listener that waits for the closing is told in both
    // cases.
    announceMoreGamesClosed();
    ErrorAlert{"QBMoreGames Title", "QB Generic Request Error Description", "QB Generic Confirm"}.show();
}

}  // namespace

QBAdsMoreGames::QBAdsMoreGames()
    : Mediation({.type = AdType::moreGames, .possibleNetworks = {"chartboost"}, .defaults = {.weight = 1}}) {}

AdCallbacks QBAdsMoreGames::networkCallbacks() {
    return {.closeMoreGames = announceMoreGamesClosed, .failMoreGames = announceMoreGamesFailed};
}

void QBAdsMoreGames::setConfiguration(const MoreGamesConfig& config) {
    if (!config.cache) return;
    // A negative delay is raised to 0. The networks are looked up when the timer fires and not
    // when it is set.
    startTimer(std::max(config.delayCacheFor, Millis{}), [this] {
        safeCall([this] {
            for (const std::string& key : weightedNetworks(moreGamesScreenTag)) {
                // Not null, since the key has just come from the loaded networks.
                findNetwork(key)->enableMoreGamesCache();
            }
        });
    });
}

bool QBAdsMoreGames::hasMoreGamesNetwork() const { return !weightedNetworks(moreGamesScreenTag).empty(); }

void QBAdsMoreGames::showMoreGames() {
    if (AdNetwork* network = findNetwork(drawNetwork(moreGamesScreenTag))) network->showMoreGames();
}

}  // namespace qb
