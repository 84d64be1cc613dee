#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"
#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"
#include "qbkitlibrary/engagement/contents/QBContentRatingStylesheet.hpp"

namespace qb {

/// Asks for a rating in the store: now, later or never. Remote settings may choose its buttons and texts.
class QBContentRating : public BoxedContent {
public:
    enum class Choice { rateButton, rateLaterButton, rateCancelButton };

    explicit QBContentRating(QBContentStack& contentStack, const PromptParams& params = {})
        : QBContentRating(contentStack, params, params.stylesheet.resolve<QBContentRatingStylesheet>()) {}

    /// Opens the store's rating page and reports that; where there is none, tells the player so.
    static void rateNow(const std::optional<ErrorAlert>& errorAlert = {});

private:
    QBContentRating(QBContentStack& contentStack, const PromptParams& params,
                    const QBContentRatingStylesheet& stylesheet);

    void onStart() override;
    void onBackKey() override;

    void addButtons(const RateAlert& texts, const QBContentRatingStylesheet& stylesheet);
    void choose(Choice choice);

    std::optional<ErrorAlert> errorAlert_;
};

}  // namespace qb
