#pragma once

/// The store's rating page.
namespace qb::QBRate {

/// Whether a rating can be offered on this device; in debug builds, always.
bool canRate();
/// Sends the player to the page if a rating can be offered, and says whether it can.
bool rate();

}  // namespace qb::QBRate
