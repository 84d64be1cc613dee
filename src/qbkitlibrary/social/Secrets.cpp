#include "qbkitlibrary/social/Secrets.hpp"

#include <algorithm>

namespace qb {
namespace {

constexpr std::string_view kSecretMask = "***";

/// Masks the run of characters after each occurrence of the lead-in.
void maskValuesAfter(std::string& text, const std::string& leadIn) {
    for (auto at = text.find(leadIn); at != std::string::npos; at = text.find(leadIn, at)) {
        at = std::min(text.find_first_not_of(" \"", at + leadIn.size()), text.size());
        const auto end = std::min(text.find_first_of("&\"'<>,} \r\n", at), text.size());
        if (end > at) text.replace(at, end - at, kSecretMask);
    }
}

}  // namespace

std::string withoutSecrets(std::string text, const std::vector<std::string>& known) {
    for (const std::string& secret : known) {
        // Anything shorter is no real secret, and would be found inside ordinary words.
        if (secret.size() <= kSecretMask.size()) continue;
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kSecretMask.size())) {
            text.replace(at, secret.size(), kSecretMask);
        }
    }
    for (const std::string name : {"token", "secret", "verifier"}) {
        for (const char* separator : {"=", "%3D", "\":"}) maskValuesAfter(text, name + separator);
    }
    return text;
}

}  // namespace qb
