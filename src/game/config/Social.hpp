#pragma once

#include <functional>

#include "game/config/Constants.hpp"

namespace qb {
class QBFBService;
}

// The game's ways to the social network. None of them leaves a tap unanswered on a device that has no way there.
namespace mellotop {

/// The service that knows who is logged in. It runs from the start of the game.
QBFBService& fbService();

/// Whether this device can reach the social network; if it cannot, an alert says so.
bool reachSocialNetwork();

/// Offers to post about the game on the player's wall, and calls back, while `owner` exists, if that was done.
void shareToUnlock(const Owner& owner, std::function<void()> onShared);

/// Opens the maker's page, or says that it cannot.
void openMakersPage();

}  // namespace mellotop
