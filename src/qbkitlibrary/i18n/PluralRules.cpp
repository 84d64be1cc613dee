/*
 * Works out which grammatical form a language uses for a count. `pluralCategory` drops the sign,
 * looks the language code up in a constant table of language lists and calls the matching row's
 * function, which tests the count's size, last digits and wholeness. The category it returns
 * becomes a text table's key through `nameOf`. Nothing here holds state, so calls may come in any
 * order.
 */
#include "qbkitlibrary/i18n/PluralRules.hpp"

#include <array>
#include <cmath>
#include <string>

namespace qb {

namespace {

using enum PluralCategory;

/// A count without its sign. Fractions lie in no range of whole numbers.
struct PluralCount {
    double n;

    // False for fractions such as 1.5, which lets a rule give them a form of their own.
    bool isWhole() const { return n == std::floor(n); }
    // Both ends belong to the range: in(2, 4) holds for 2, 3 and 4, but not for 2.5.
    bool in(int low, int high) const { return isWhole() && n >= low && n <= high; }
    bool operator==(int value) const { return n == value; }
    // The fraction survives: 21.5 % 10 is 1.5, so a fractional count never passes for a whole last
    // digit.
    PluralCount operator%(int modulus) const { return {std::fmod(n, modulus)}; }

    // 21 and 101 pass; 11 and 111 do not, since their last two digits are 11.
    bool endsInOne() const { return *this % 10 == 1 && *this % 100 != 11; }
    bool endsInTwoToFour() const { return (*this % 10).in(2, 4) && !(*this % 100).in(12, 14); }
};

struct PluralRule {
    // The blanks make a plain substring search match whole codes only; a code added without them
    // would not be found.
    std::string_view languages;  // each with a blank on both sides
    PluralCategory (*categoryOf)(PluralCount);
};

// clang-format off
constexpr PluralRule pluralRules[] = {
    {" bm bo dz id ig ii ja jv km ko lo ms my sah sg su th to vi wo yo yue zh ", [](PluralCount) { return other; }},
    {" ak ln mg nso pa ti wa ", [](PluralCount c) { return c.in(0, 1) ? one : other; }},
    {" am as bn fa gu hi kn zu ", [](PluralCount c) { return c.n <= 1 ? one : other; }},
    {" ff fr hy kab pt ", [](PluralCount c) { return c.n < 2 ? one : other; }},
    {" is mk ", [](PluralCount c) { return c.endsInOne() ? one : other; }},
    {" he iu se sma smj smn sms ", [](PluralCount c) { return c == 1 ? one : c == 2 ? two : other; }},
    {" cs sk ", [](PluralCount c) { return c == 1 ? one : c.in(2, 4) ? few : c.isWhole() ? other : many; }},
    {" be ru uk ", [](PluralCount c) {
        // 21 gives one, 22 few, 11 and 25 many, 1.5 other.
        return c.endsInOne() ? one : c.endsInTwoToFour() ? few : c.isWhole() ? many : other; }},
    {" bs hr sh sr ", [](PluralCount c) { return c.endsInOne() ? one : c.endsInTwoToFour() ? few : other; }},
    {" pl ", [](PluralCount c) { return c == 1 ? one : c.endsInTwoToFour() ? few : c.isWhole() ? many : other; }},
    {" sl ", [](PluralCount c) {
        return c % 100 == 1 ? one : c % 100 == 2 ? two : (c % 100).in(3, 4) || !c.isWhole() ? few : other; }},
    {" lt ", [](PluralCount c) {
        // The teens must be tested before the last digit, or 11 would count as one. So 11 gives
        // other, 21 one and 22 few.
        return !c.isWhole() ? many : c % 10 == 0 || (c % 100).in(11, 19) ? other : c % 10 == 1 ? one : few; }},
    {" lv ", [](PluralCount c) { return c % 10 == 0 || (c % 100).in(11, 19) ? zero : c.endsInOne() ? one : other; }},
    {" mo ro ", [](PluralCount c) { return c == 1 ? one : c == 0 || !c.isWhole() || (c % 100).in(1, 19) ? few : other; }},
    {" ar ", [](PluralCount c) {
        return c == 0 ? zero : c == 1 ? one : c == 2 ? two : (c % 100).in(3, 10) ? few
             : (c % 100).in(11, 99) ? many : other; }},
    {" mt ", [](PluralCount c) {
        return c == 1 ? one : c == 2 ? two : c == 0 || (c % 100).in(3, 10) ? few : (c % 100).in(11, 19) ? many : other; }},
    {" cy ", [](PluralCount c) { return c == 0 ? zero : c == 1 ? one : c == 2 ? two : c == 3 ? few : c == 6 ? many : other; }},
    {" ga ", [](PluralCount c) { return c == 1 ? one : c == 2 ? two : c.in(3, 6) ? few : c.in(7, 10) ? many : other; }},
    // NOLINTNEXTLINE(misc-redundant-expression): it takes c == 1 and c == 11 for the same
    {" gd ", [](PluralCount c) { return c == 1 || c == 11 ? one : c == 2 || c == 12 ? two : c.in(3, 19) ? few : other; }},
};
// clang-format on

}  // namespace

std::string_view nameOf(PluralCategory category) {
    // Indexed by the enum's value, so both lists must keep the same order.
    static constexpr std::array names{"zero", "one", "two", "few", "many", "other"};
    return names[static_cast<std::size_t>(category)];
}

PluralCategory pluralCategory(std::string_view language, double count) {
    const PluralCount magnitude{std::abs(count)};
    // An empty language becomes two blanks, which no row contains, so it ends at the fallback
    // below.
    const std::string word = ' ' + std::string(language) + ' ';
    for (const PluralRule& rule : pluralRules) {
        if (rule.languages.find(word) != std::string_view::npos) return rule.categoryOf(magnitude);
    }
    return magnitude == 1 ? one : other;
}

}  // namespace qb
