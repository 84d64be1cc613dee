#pragma once

#include "qbkitlibrary/audio/VideoSignals.hpp"

namespace qb {

/// The kinds of advertisement, in the order in which a network of the ads list is offered to them.
enum class AdType { banner, interstitial, moreGames, incentivizedInterstitial, native };

/// The kinds of offer that earn the player a reward.
enum class IncentivizedOfferType { kQBAdsIncentivizedInterstitialType };

/// A point of a banner, in fractions of its width and height from its top-left corner.
struct AnchorPoint {
    double dx = 0;
    double dy = 0;
};

/// Sent when an interstitial has closed.
inline const Signal<> kQBInterstitialClosedEvent{"closedInterstitial"};
/// Sent when a rewarded video has become ready, and when the last ready one is gone.
inline const Signal<> kQBAdsIncentivizedInterstitialLoaded{"kQBAdsIncentivizedInterstitialLoaded"};
inline const Signal<> kQBAdsIncentivizedInterstitialUnavailable{"kQBAdsIncentivizedInterstitialUnavailable"};
/// Sent when the more-games page opens, and when it has closed or failed to show.
inline const Signal<> kMoreGamesOpenedNotification{"kMoreGamesOpenedNotification"};
inline const Signal<> kMoreGamesClosedNotification{"kMoreGamesClosedNotification"};

/// The backfill priority of a network whose entry gives none: after all that give a usual one.
inline constexpr double kDefaultBackfillPriority = 1000;

}  // namespace qb
