/*
 * Chooses between the rating prompt and the screening vote from a remote table, and settles which
 * style sheet the chosen content receives. The vote keeps the caller's sheet, while the rating
 * prompt takes one from the stars.
 */
#include "qbkitlibrary/engagement/contents/QBContentFeedback.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/contents/QBContentRating.hpp"
#include "qbkitlibrary/engagement/contents/QBContentScreening.hpp"

namespace qb::QBContentFeedback {
namespace {

/// Read once a run. Any target but the rating prompt, the router's own name included, means the vote.
struct RemoteFeedbackConfig {
    explicit RemoteFeedbackConfig(const Json& table = remote::table("QBFeedbackConfig"))
        : targetsRating(remote::text(table, "targetContent") == "QBContentRating"),
          disableCustomStylesheet(memberOf(table, "disableCustomStylesheet") == true) {}

    bool targetsRating;
    bool disableCustomStylesheet;
};

}  // namespace

ContentConfig route(PromptParams params) {
    const auto& config = require<RemoteFeedbackConfig>();
    // This replaces the caller's sheet even when no star offers one, in which case the sheet ends
    // up empty.
    if (config.targetsRating) params.stylesheet = customRatingStylesheet(params.stars);
    // Comes after the choice above so that it also discards a sheet taken from a star.
    if (config.disableCustomStylesheet) params.stylesheet = {};
    return config.targetsRating ? content<QBContentRating>(params) : content<QBContentScreening>(params);
}

StylesheetRef customRatingStylesheet(const std::vector<Star>& stars) {
    for (const auto& [label, action] : stars) {
        const auto* prompt = std::get_if<Prompt>(&action.config);
        // A star that opens the rating prompt without a sheet is passed over, and the search goes
        // on.
        if (prompt && *prompt == Prompt::rating && action.params.stylesheet) return action.params.stylesheet;
    }
    return {};
}

}  // namespace qb::QBContentFeedback
