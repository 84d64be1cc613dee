#pragma once

#include <map>
#include <string>

#include "qbkitlibrary/remote/QBDataAuth.hpp"

namespace qb {

/// Another application of the maker: its URL scheme, and how the stores know it.
struct InterAppTarget {
    std::string scheme;
    std::string appleID;
    std::string bundleID;
    std::string nookAppEAN;
};

/// Optional: the targets that can be named by an id.
struct QBInterAppCommunicationConfig {
    std::map<std::string, InterAppTarget> targets;
};

namespace QBInterAppCommunication {

inline constexpr QBDataAuth::SecureOptions defaultSecureOptions{QBDataAuth::SignatureTypes{}};

/// Opens the application with a signed record of who is calling and of the data, or its store page when it is missing.
void redirectTo(const InterAppTarget& target, const engine::Json& data,
                const QBDataAuth::SecureOptions& secureOptions = defaultSecureOptions);

/// The same for a configured target; an unknown id does nothing.
void redirectTo(const std::string& id, const engine::Json& data,
                const QBDataAuth::SecureOptions& secureOptions = defaultSecureOptions);

}  // namespace QBInterAppCommunication
}  // namespace qb
