#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Time.hpp"

namespace mellotop::Utils {

/// The lines of a text that are not empty, in order.
std::vector<std::string> splitStringInLines(std::string_view text);

constexpr engine::Seconds daysToSeconds(double days) { return std::chrono::days(1) * days; }

/// A span of time as a clock shows it: "02:05", or from an hour on "01:02:05".
std::string newTimeLabel(engine::Seconds time);

/// The blocks that `caseOf` chooses from.
template <class Case, class Signature>
struct Cases {
    std::map<Case, std::function<Signature>> blocks;
    std::function<Signature> otherwise;
};

/// Runs the block of a case, or else the default one, and gives its result; with neither it gives nothing.
template <class Case, class Result, class... Params, class... Args>
auto caseOf(const std::type_identity_t<Case>& which, const Cases<Case, Result(Params...)>& body, Args&&... args) {
    const auto found = body.blocks.find(which);
    const auto& block = found == body.blocks.end() ? body.otherwise : found->second;
    if constexpr (std::is_void_v<Result>) {
        if (block) block(std::forward<Args>(args)...);
    } else {
        return block ? std::optional<Result>(block(std::forward<Args>(args)...)) : std::nullopt;
    }
}

}  // namespace mellotop::Utils
