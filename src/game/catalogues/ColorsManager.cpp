/*
 * Answers what a frosting colour is called, how it looks and where it stands in the picker, all
 * from the one constant table colorsInfo. The name and colour are looked up by id, and the
 * picker's order is derived from the rows.
 */
#include "game/catalogues/ColorsManager.hpp"

#include <algorithm>
#include <array>

#include "game/catalogues/Colors.hpp"

namespace mellotop::ColorsManager {
namespace {

using enum FrostingColor;

struct ColorInfo {
    FrostingColor id;
    std::string_view name;
    engine::Color color;
};

// clang-format off
constexpr ColorInfo colorsInfo[] = {
    {kWhite,     "White",     Colors::FrostWhite},
    {kPink,      "Pink",      Colors::FrostPink},
    {kRed,       "Red",       Colors::FrostRed},
    {kBlue,      "Blue",      Colors::FrostBlue},
    {kGreen,     "Green",     Colors::FrostGreen},
    {kSky,       "Sky",       Colors::FrostSky},
    {kPistachio, "Pistachio", Colors::FrostPistachio},
    {kYellow,    "Yellow",    Colors::FrostYellow},
    {kOrange,    "Orange",    Colors::FrostOrange},
    {kVanilla,   "Vanilla",   Colors::FrostVanilla},
    {kChocolate, "Chocolate", Colors::FrostChocolate},
    {kPurple,    "Purple",    Colors::FrostPurple},
};
// clang-format on

constexpr auto colorsOrder = [] {
    // Sized by the table and filled in row order, so a new row joins the picker by itself and
    // moving a row moves its item.
    std::array<FrostingColor, std::size(colorsInfo)> order{};
    std::ranges::transform(colorsInfo, order.begin(), &ColorInfo::id);
    return order;
}();

// The result of the search is dereferenced unchecked, so each FrostingColor value must have a row.
const ColorInfo& infoOf(FrostingColor color) { return *std::ranges::find(colorsInfo, color, &ColorInfo::id); }

}  // namespace

std::span<const FrostingColor> getColorsOrder() { return colorsOrder; }

std::string getColorName(FrostingColor color) { return std::string(infoOf(color).name); }

engine::Color getColor(FrostingColor color) { return infoOf(color).color; }

}  // namespace mellotop::ColorsManager
