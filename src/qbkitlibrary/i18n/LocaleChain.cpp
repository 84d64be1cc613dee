/*
 * Splits locale codes at "-" or "_" and builds the lookup order from the ancestors of the locale
 * and of its fallback, joined by "-".
 */
#include "qbkitlibrary/i18n/LocaleChain.hpp"

#include <algorithm>
#include <cctype>

namespace qb {

namespace {

std::vector<std::string> ancestryOf(std::string_view locale) {
    std::vector<std::string> ancestry;
    while (!locale.empty()) {
        const std::string part(localeRoot(locale));
        if (part.empty() || !std::ranges::all_of(part, [](unsigned char c) { return std::isalnum(c); })) break;
        // Each longer code goes in front: "zh_Hant_TW" yields "zh", then "zh-Hant", then
        // "zh-Hant-TW" at the head.
        ancestry.insert(ancestry.begin(), ancestry.empty() ? part : ancestry.front() + "-" + part);
        // The last part has no separator after it, so the length is capped at what is left.
        locale.remove_prefix(std::min(part.size() + 1, locale.size()));
    }
    return ancestry;
}

bool descendsFrom(std::string_view locale, std::string_view ancestor) {
    if (!locale.starts_with(ancestor)) return false;
    // The match must end at a separator or at the end: "en-GB" descends from "en", but "eng" does
    // not.
    return locale.size() == ancestor.size() || locale[ancestor.size()] == '-' || locale[ancestor.size()] == '_';
}

}  // namespace

std::string_view localeRoot(std::string_view locale) { return locale.substr(0, locale.find_first_of("-_")); }

std::vector<std::string> localeChain(std::string_view locale, std::string_view fallbackLocale) {
    // When one code descends from the other, the longer one's ancestry already contains both, so
    // joining the two would repeat entries.
    if (descendsFrom(locale, fallbackLocale)) return ancestryOf(locale);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the other way round
    if (descendsFrom(fallbackLocale, locale)) return ancestryOf(fallbackLocale);
    auto chain = ancestryOf(locale);
    std::ranges::move(ancestryOf(fallbackLocale), std::back_inserter(chain));
    return chain;
}

}  // namespace qb
