#include "engine/net/Url.hpp"

#include <memory>

#include <fmt/format.h>

#include "engine/net/Curl.hpp"

namespace engine {
namespace {

/// Text that libcurl allocated.
struct CurlFree {
    void operator()(char* text) const { curl()->free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

std::string urlPiece(CURLU* url, CURLUPart which) {
    char* piece = nullptr;
    if (curl()->urlGet(url, which, &piece, 0) != CURLUE_OK) return {};
    return CurlText(piece).get();
}

bool staysUnescaped(char c, UrlEscaping escaping) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c == '_') return escaping != UrlEscaping::form;
    return escaping == UrlEscaping::unreserved && (c == '-' || c == '.' || c == '~');
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    // An empty text is no address, and needs no library opened to say so.
    if (text.empty() || text.find('\0') != std::string_view::npos || !curl()) return std::nullopt;
    const std::unique_ptr<CURLU, decltype(curl()->urlCleanup)> handle(curl()->url(), curl()->urlCleanup);
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_NO_AUTHORITY | CURLU_ALLOW_SPACE;
    if (!handle || curl()->urlSet(handle.get(), CURLUPART_URL, std::string(text).c_str(), flags) != CURLUE_OK) {
        return std::nullopt;
    }

    Url url{.scheme = urlPiece(handle.get(), CURLUPART_SCHEME),
            .host = urlPiece(handle.get(), CURLUPART_HOST),
            .path = urlPiece(handle.get(), CURLUPART_PATH),
            .params = {},
            .query = urlPiece(handle.get(), CURLUPART_QUERY),
            .fragment = urlPiece(handle.get(), CURLUPART_FRAGMENT)};
    if (const auto semicolon = url.path.find(';'); semicolon != std::string::npos) {
        url.params = url.path.substr(semicolon + 1);
        url.path.resize(semicolon);
    }
    return url;
}

std::string Url::lastSegment() const { return path.substr(path.rfind('/') + 1); }

std::string urlEscape(std::string_view text, UrlEscaping escaping) {
    const bool form = escaping == UrlEscaping::form;
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (staysUnescaped(c, escaping)) {
            escaped += c;
        } else if (form && c == ' ') {
            escaped += '+';
        } else if (form && c == '\n') {
            escaped += "%0D%0A";
        } else {
            escaped += escaping == UrlEscaping::word ? fmt::format("%{:02x}", byte) : fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    if (text.empty() || !curl()) return {};
    int length = 0;
    const CurlText bytes(curl()->easyUnescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    return bytes ? std::string(bytes.get(), static_cast<std::size_t>(length)) : std::string();
}

}  // namespace engine
