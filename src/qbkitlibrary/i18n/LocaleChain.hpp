#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// The language of a locale code: "pt" for "pt-BR" and "pt_BR".
std::string_view localeRoot(std::string_view locale);

/// The locales to consult, most specific first: "pt_BR" with the fallback "en" gives "pt-BR", "pt", "en".
/// Codes name folders, so a code with anything but letters and digits in a part is cut off before that part.
std::vector<std::string> localeChain(std::string_view locale, std::string_view fallbackLocale);

}  // namespace qb
