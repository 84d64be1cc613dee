#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

/// Signs the data that the maker's games pass to each other, with the secret setting "dataAuth.signatureText".
namespace qb::QBDataAuth {

struct SignatureTypes {
    /// Makes the signature hold on this device only.
    bool deviceID = false;
};

struct SecureOptions {
    std::optional<SignatureTypes> types{};
};

struct Authentication {
    bool isAuthentic = false;
    /// The payload, authentic or not; null when there is none.
    engine::Json data;
};

/// A signed envelope around the data.
engine::Json secureData(const engine::Json& data, const SecureOptions& options = {});

/// Checks whatever claims to be an envelope. Without the secret anyone could sign, so then nothing is authentic.
Authentication authenticateData(const engine::Json& envelope);

}  // namespace qb::QBDataAuth
