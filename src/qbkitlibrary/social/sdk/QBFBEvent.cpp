/*
 * Translates between the event's enumerators and their names, and builds events from named fields
 * or for a missing SDK.
 */
#include "qbkitlibrary/social/sdk/QBFBEvent.hpp"

#include <array>

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

// A name's position is its enumerator's value, so both tables must follow the order of the enums:
// "request" stands at 2, as Type::request does. A new enumerator needs its name here, or nameOf
// would read past the end.
constexpr std::array<std::string_view, 4> kEventTypeNames{"nil", "session", "request", "dialog"};
constexpr std::array<std::string_view, 5> kSessionPhaseNames{"nil", "login", "logout", "loginFailed", "loginCancelled"};

template <class Enum>
Enum enumeratorNamed(const auto& names, const engine::Json& name) {
    // A field that is no string takes the same path as an unknown name and gives none. "nil" gives
    // none too, from position 0.
    const auto found = name.is_string() ? std::ranges::find(names, name.get<std::string>()) : names.end();
    return found == names.end() ? Enum::none : static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view nameOf(QBFBEvent::Type type) { return kEventTypeNames[static_cast<std::size_t>(type)]; }

std::string_view nameOf(QBFBEvent::Phase phase) { return kSessionPhaseNames[static_cast<std::size_t>(phase)]; }

QBFBEvent facebookEventFrom(const engine::Json& fields) {
    return {.type = enumeratorNamed<QBFBEvent::Type>(kEventTypeNames, memberOf(fields, "type")),
            .phase = enumeratorNamed<QBFBEvent::Phase>(kSessionPhaseNames, memberOf(fields, "phase")),
            .isError = flagOf(fields, "isError").value_or(false),
            .response = memberOf(fields, "response")};
}

QBFBEvent loginWithoutSdk() {
    return {.type = QBFBEvent::Type::session,
            .phase = QBFBEvent::Phase::loginFailed,
            .isError = true,
            .response = "the social SDK is missing"};
}

}  // namespace qb
