#include "engine/net/Digest.hpp"

#include <array>

#include <dlfcn.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/base/Error.hpp"
#include "engine/base/LibrarySymbols.hpp"

namespace engine {
namespace {

constexpr const char* cryptoLibrary = "libcrypto.so.3";

/// The few functions of libcrypto that are used. The library is opened at the first digest, rather than as the program
/// starts, whose first picture it would delay by more than any other library of its size.
struct Crypto {
    decltype(&SHA1) sha1 = nullptr;
    decltype(&HMAC) hmac = nullptr;
    decltype(&EVP_sha1) evpSha1 = nullptr;
    decltype(&EVP_EncodeBlock) encodeBlock = nullptr;
};

template <class Function>
void bindCrypto(void* handle, const char* name, Function& function) {
    expect(bindSymbol(handle, name, function), "cannot find {} in {}", name, cryptoLibrary);
}

const Crypto& crypto() {
    static const Crypto functions = [] {
        // Never closed: its global state lives until the program ends, as it would had the program been linked to it.
        void* const handle = dlopen(cryptoLibrary, RTLD_NOW | RTLD_LOCAL);
        expect(handle != nullptr, "cannot open {}: {}", cryptoLibrary, dlerror());
        Crypto opened;
        bindCrypto(handle, "SHA1", opened.sha1);
        bindCrypto(handle, "HMAC", opened.hmac);
        bindCrypto(handle, "EVP_sha1", opened.evpSha1);
        bindCrypto(handle, "EVP_EncodeBlock", opened.encodeBlock);
        return opened;
    }();
    return functions;
}

const unsigned char* asBytes(std::string_view text) {
    // OpenSSL reads a null pointer as "not given", which is not the same as empty.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

}  // namespace

std::string sha1Hex(std::string_view data) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    crypto().sha1(asBytes(data), data.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string hmacSha1(std::string_view key, std::string_view data) {
    const Crypto& functions = crypto();
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    functions.hmac(functions.evpSha1(), asBytes(key), static_cast<int>(key.size()), asBytes(data), data.size(),
                   digest.data(), nullptr);
    return {digest.begin(), digest.end()};
}

std::string base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // The terminator that OpenSSL appends lands on the string's own.
    crypto().encodeBlock(reinterpret_cast<unsigned char*>(text.data()), asBytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

}  // namespace engine
