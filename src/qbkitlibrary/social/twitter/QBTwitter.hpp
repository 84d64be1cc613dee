#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.hpp"

namespace qb {

/// Posts a tweet without an account connection of its own: through the system's sheet on iOS, and elsewhere through the
/// web page of the setting "twitter.intentURL".
struct QBTwitter {
    struct Tweet {
        std::optional<std::string> message;
        std::optional<std::string> url;
        std::vector<std::string> hashtags;
    };
    struct Result {
        bool isError = false;
        /// Whether it is known that a tweet without an error was really sent.
        bool traceable = false;
    };

    /// Whether `tweet` can tell that the post was sent.
    static bool canTraceTweet();

    /// Says whether the sheet or the page was shown. The callback runs once: at once where the tweet cannot be traced.
    static bool tweet(const Tweet& requestParams, const engine::Callback<Result>& callback = {});
};

}  // namespace qb
