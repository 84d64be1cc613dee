#pragma once

#include <optional>
#include <string>

#include "qbkitlibrary/engagement/rating/QBRatingConfig.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

// Reads tables that nobody vouches for: whatever is missing, or of another type, is absent.
namespace qb::remote {

/// The remote tag table of that name, or null.
engine::Json table(const std::string& name);
/// The text under a key, unless it is empty.
std::optional<std::string> text(const engine::Json& table, const std::string& key);
/// The texts of a rating prompt.
RateAlert rateAlert(const engine::Json& table);

/// The translation of a key that may be remote. One that cannot be translated, such as "100% sure", shows as it is.
std::string translated(const std::string& key);

}  // namespace qb::remote
