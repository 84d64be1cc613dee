#include "qbkitlibrary/storage/JsonFields.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace qb {

const engine::Json& memberOf(const engine::Json& record, const std::string& key) {
    static const engine::Json absent;
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

std::optional<double> numberOf(const engine::Json& record, const std::string& key) {
    const engine::Json& member = memberOf(record, key);
    if (!member.is_number() || !std::isfinite(member.get<double>())) return std::nullopt;
    return member.get<double>();
}

std::optional<int> integerOf(const engine::Json& record, const std::string& key) {
    constexpr double limit = 1e9;
    const auto number = numberOf(record, key);
    if (!number || std::abs(*number) > limit || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> textOf(const engine::Json& record, const std::string& key) {
    const engine::Json& member = memberOf(record, key);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

std::optional<bool> flagOf(const engine::Json& record, const std::string& key) {
    const engine::Json& member = memberOf(record, key);
    return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
}

}  // namespace qb
