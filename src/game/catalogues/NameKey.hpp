#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace mellotop {

/// The stem of the names of a thing's frames, styles and threshold: "chocolate" for the id "kChocolate".
inline std::string nameKey(std::string_view id) {
    std::string key(id.substr(1));
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key;
}

}  // namespace mellotop
