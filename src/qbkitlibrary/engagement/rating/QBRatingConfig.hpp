#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qb {

/// The texts of the rating prompt, each a localisation key or the text itself. A button without one is left out.
struct RateAlert {
    std::optional<std::string> message, rateButton, rateLaterButton, rateCancelButton;
    std::optional<std::string> title;  ///< The rating prompt does not show it.

    /// These texts, and for those left out, the others'.
    RateAlert completedFrom(const RateAlert& defaults) const {
        return {message ? message : defaults.message, rateButton ? rateButton : defaults.rateButton,
                rateLaterButton ? rateLaterButton : defaults.rateLaterButton,
                rateCancelButton ? rateCancelButton : defaults.rateCancelButton, title ? title : defaults.title};
    }
};

/// The game's rating texts, and when `QBRating` asks of its own accord. `QBRating` does not start without it.
struct QBRatingConfig {
    RateAlert texts;
    /// By event, the values at which to ask.
    std::map<std::string, std::vector<double>> customEvents;
    std::optional<int> daysToPrompt;  ///< From the first run, or from the last prompt.
    std::optional<int> usesToPrompt;  ///< Starts and resumptions; met by exactly this count.
};

}  // namespace qb
