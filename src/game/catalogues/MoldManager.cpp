/*
 * Derives the names, ids and button styles of the pan shapes from one caption each: kHeart gives
 * "Heart", "kHeart", "heart", "kheartButton" and "kheartButtonLocked".
 */
#include "game/catalogues/MoldManager.hpp"

#include "game/catalogues/NameKey.hpp"

namespace mellotop {
namespace {

using enum MoldShape;

constexpr std::array moldsOrder{kSquare, kRound, kRectangle, kHeart, kStar, kFlower, kHexagon};
// Indexed by the enumerator's value, so it must keep the order of MoldShape; moldsOrder alone
// decides the picker's order.
constexpr std::array moldNames{"Square", "Round", "Rectangle", "Heart", "Star", "Flower", "Hexagon"};

}  // namespace

std::string moldId(MoldShape shape) { return "k" + MoldManager::getMoldName(shape); }

std::string moldNameKey(MoldShape shape) { return nameKey(moldId(shape)); }

std::span<const MoldShape> MoldManager::getMoldsOrder() { return moldsOrder; }

std::string MoldManager::getMoldName(MoldShape shape) { return moldNames.at(static_cast<std::size_t>(shape)); }

std::string MoldManager::getMoldUnlockedStyle(MoldShape shape) { return fmt::format("k{}Button", moldNameKey(shape)); }

std::string MoldManager::getMoldLockedStyle(MoldShape shape) { return getMoldUnlockedStyle(shape) + "Locked"; }

}  // namespace mellotop
