#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An address taken apart: "scheme://host/path;params?query#fragment". Nothing is unescaped; absent pieces are empty.
struct Url {
    std::string scheme;
    std::string host;
    std::string path;
    std::string params;
    std::string query;
    std::string fragment;

    /// Splits an absolute address of any scheme; nothing when `text` is not one.
    static std::optional<Url> parse(std::string_view text);

    /// What follows the last "/" of the path.
    std::string lastSegment() const;
};

/// Which bytes an escaping leaves alone, besides ASCII letters and digits.
enum class UrlEscaping {
    word,        ///< Keeps "_"; writes lower-case digits ("%2e").
    unreserved,  ///< Keeps "-", ".", "_" and "~"; writes upper-case digits (RFC 3986, and so OAuth).
    form,        ///< A space becomes "+" and a line break CR LF; writes upper-case digits.
};

/// Percent-escapes `text` byte by byte.
std::string urlEscape(std::string_view text, UrlEscaping escaping = UrlEscaping::word);

/// Turns every "%" and two hexadecimal digits back into its byte; all else, "+" included, stays.
std::string urlUnescape(std::string_view text);

}  // namespace engine
