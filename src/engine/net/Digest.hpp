#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-1 digest of `data` as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view data);

/// The HMAC-SHA1 of `data` under `key` as 20 raw bytes.
std::string hmacSha1(std::string_view key, std::string_view data);

/// Standard Base64 of `bytes`, padded with "=" and without line breaks.
std::string base64(std::string_view bytes);

}  // namespace engine
