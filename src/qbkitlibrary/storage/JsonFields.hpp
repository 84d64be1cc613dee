#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.hpp"

// Read the members of a stored record, which may be damaged or no object at all: what does not fit counts as absent.
namespace qb {

/// The member, or null.
const engine::Json& memberOf(const engine::Json& record, const std::string& key);
/// The member if it is a finite number.
std::optional<double> numberOf(const engine::Json& record, const std::string& key);
/// The member if it is a whole number that is safe to count on from.
std::optional<int> integerOf(const engine::Json& record, const std::string& key);
/// The member if it is a text.
std::optional<std::string> textOf(const engine::Json& record, const std::string& key);
/// The member if it is true or false.
std::optional<bool> flagOf(const engine::Json& record, const std::string& key);

}  // namespace qb
