#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Signal.hpp"

namespace qb {

/// Carries the link's payload, or null when it had none that decodes to a table. Anyone can send a link: check a
/// payload with `QBDataAuth::authenticateData` before acting on it.
inline const Signal<Json> kApplicationOpenedFromURL{"kApplicationOpenedFromURL"};

/// Builds the links by which the maker's applications open each other, "scheme://authority/data;escaped JSON", and from
/// the first use of the module on, the first link built included, reads those that open this one.
class QBURLSchemeHandler : public Owner {
public:
    QBURLSchemeHandler();

    /// A link with that payload. Its authority is the setting "urlScheme.authority".
    static std::string buildURL(const std::string& scheme, const Json& params = Json::object());

    /// The last link's payload: null before the first link, and an empty table when it did not decode.
    const Json& params() const { return params_; }

private:
    void readLink(const std::string& link);

    Json params_;
};

}  // namespace qb
