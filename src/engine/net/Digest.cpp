#include "engine/net/Digest.hpp"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace engine {
namespace {

const unsigned char* asBytes(std::string_view text) {
    // OpenSSL reads a null pointer as "not given", which is not the same as empty.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

}  // namespace

std::string sha1Hex(std::string_view data) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(asBytes(data), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string hmacSha1(std::string_view key, std::string_view data) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    HMAC(EVP_sha1(), asBytes(key), static_cast<int>(key.size()), asBytes(data), data.size(), digest.data(), nullptr);
    return {digest.begin(), digest.end()};
}

std::string base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The terminator that OpenSSL appends lands on the string's own.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), asBytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

}  // namespace engine
