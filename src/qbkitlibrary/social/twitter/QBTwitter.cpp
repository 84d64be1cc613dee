#include "qbkitlibrary/social/twitter/QBTwitter.hpp"

#include <fmt/ranges.h>

#include "engine/native/Native.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

std::string tweetIntentQuery(const QBTwitter::Tweet& tweet) {
    std::string query;
    const auto add = [&](const char* name, const std::string& value) {
        query += fmt::format("{}{}={}", query.empty() ? '?' : '&', name, urlEscape(value));
    };
    if (tweet.message) add("text", *tweet.message);
    if (tweet.url) add("url", *tweet.url);
    if (!tweet.hashtags.empty()) add("hashtags", fmt::format("{}", fmt::join(tweet.hashtags, ",")));
    return query;
}

}  // namespace

bool QBTwitter::canTraceTweet() { return platform().ios; }

bool QBTwitter::tweet(const Tweet& requestParams, const Callback<Result>& callback) {
    analytics().sendSocialHit("Twitter", "QB-Post Tweet");
    if (canTraceTweet()) {
        const auto onClose = [callback](const ShareOutcome& outcome) {
            callback({.isError = outcome != ShareOutcome::sent, .traceable = true});
        };
        const auto& [message, url, hashtags] = requestParams;
        return native().showSocialPopup({.service = "twitter", .message = message, .url = url, .hashtags = hashtags},
                                        {runtime(), onClose});
    }
    const std::string page = hostSetting("twitter.intentURL");
    const bool isOpened = !page.empty() && native().openUrl(page + tweetIntentQuery(requestParams));
    callback({.isError = !isOpened});
    return isOpened;
}

}  // namespace qb
