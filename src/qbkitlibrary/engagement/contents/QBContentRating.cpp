/*
 * Builds a box with a message and a row of buttons, and turns a released button or the back key
 * into a Choice. A single table ties each choice to its remote id, its optional text and its look,
 * so the row is laid out by walking that table in the wanted order. The remote settings are shared
 * by the constructor, the row and the back key. Buttons and back key both end in choose(), which
 * reports the choice and then finishes the prompt.
 */
#include "qbkitlibrary/engagement/contents/QBContentRating.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"
#include "qbkitlibrary/engagement/rating/QBRate.hpp"
#include "qbkitlibrary/ui/framework/ButtonOld.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

// The last two fields are pointers to members, so one entry can be applied to whichever RateAlert
// and stylesheet are at hand, as in texts.*kind.text.
struct RatingButton {
    const char* id;
    QBContentRating::Choice choice;
    std::optional<std::string> RateAlert::*text;
    QBContentRatingStylesheet::Button QBContentRatingStylesheet::*look;
};

/// In their default order; the first is also the back key's default.
constexpr RatingButton ratingButtons[] = {
    {"rateLaterButton", QBContentRating::Choice::rateLaterButton, &RateAlert::rateLaterButton,
     &QBContentRatingStylesheet::rateLaterButton},
    {"rateCancelButton", QBContentRating::Choice::rateCancelButton, &RateAlert::rateCancelButton,
     &QBContentRatingStylesheet::rateCancelButton},
    {"rateButton", QBContentRating::Choice::rateButton, &RateAlert::rateButton, &QBContentRatingStylesheet::rateButton},
};

// An id that matches no entry gives null, which the callers skip, so an unknown name in the remote
// settings changes nothing.
const RatingButton* ratingButtonNamed(const Json& id) {
    const auto* found =
        std::ranges::find_if(ratingButtons, [&](const RatingButton& button) { return id == button.id; });
    return found == std::end(ratingButtons) ? nullptr : found;
}

/// Read once a run.
struct RemoteRatingConfig {
    // The fields below get their defaults before this body runs, so a back key or an order that
    // the table lacks keeps them.
    explicit RemoteRatingConfig(const Json& table = remote::table("QBContentRatingConfig"))
        : texts(remote::rateAlert(memberOf(table, "texts"))) {
        if (const auto* button = ratingButtonNamed(memberOf(table, "backKeyClosure"))) backKey = *button;
        const Json& order = memberOf(table, "buttonsOrder");
        // Anything but a list keeps the default order, while an empty list clears it. With
        // ["rateButton", "other"], only the rate button is left.
        if (!order.is_array()) return;
        buttonsOrder.clear();
        for (const Json& id : order) {
            if (const auto* button = ratingButtonNamed(id)) buttonsOrder.push_back(*button);
        }
    }

    RateAlert texts;
    RatingButton backKey = ratingButtons[0];
    std::vector<RatingButton> buttonsOrder{std::begin(ratingButtons), std::end(ratingButtons)};
};

/// iOS and tvOS devices have no back key.
bool hasBackKey() { return !platform().ios && !platform().tvOS; }

}  // namespace

QBContentRating::QBContentRating(QBContentStack& contentStack, const PromptParams& params,
                                 const QBContentRatingStylesheet& stylesheet)
    : BoxedContent(contentStack, stylesheet, {.announcedAs = "QBRating", .locksBackKey = true}),
      errorAlert_(params.errorAlert) {
    // The order of these calls ranks the sources: remote texts, then the caller's, then the
    // game's. The result also decides which buttons appear, as addButtons() drops a listed button
    // without a text.
    RateAlert texts = require<RemoteRatingConfig>().texts.completedFrom(params.rateAlert);
    if (const auto* game = findModule<QBRatingConfig>()) texts = texts.completedFrom(game->texts);

    boxGroup().emplace<Box>(stylesheet.box, stylesheet.boxDimensions);
    const auto message = QBStyle::newText({.style = stylesheet.titleText,
                                           .label = remote::translated(texts.message.value_or("")),
                                           .width = 300,
                                           .align = TextAlign::center});
    boxGroup().add(message)->setPosition(stylesheet.titlePosition);
    addButtons(texts, stylesheet);
}

void QBContentRating::rateNow(const std::optional<ErrorAlert>& errorAlert) {
    // The fact is reported only when rate() returns true. Otherwise an alert appears: the caller's
    // if there is one, or else the default below.
    if (QBRate::rate()) return reportFact(facts::acceptedRating, true);
    const ErrorAlert noStore{"QBRating Default Rate Error Title", "QBRating Default Rate Error Message",
                             "QBRating Default Rate Error Confirm"};
    errorAlert.value_or(noStore).show();
}

void QBContentRating::onStart() {
    BoxedContent::onStart();
    // Reported at the start and not in the constructor, so a prompt that is built but never
    // started does not count as displayed.
    reportFact(facts::displayedRateDialogue, secondsSince1970());
}

void QBContentRating::onBackKey() {
    playButtonSound();
    // The back key's choice need not have a button in the row. If the remote settings name
    // rateButton, the back key opens the store.
    choose(require<RemoteRatingConfig>().backKey.choice);
}

void QBContentRating::addButtons(const RateAlert& texts, const QBContentRatingStylesheet& stylesheet) {
    const auto row = boxGroup().emplace<Group>();
    row->anchorChildren = true;
    row->y = 28;
    const auto& config = require<RemoteRatingConfig>();
    std::vector<RatingButton> shown;
    // Copying keeps the configured order, and an id listed twice gives two buttons.
    std::ranges::copy_if(config.buttonsOrder, std::back_inserter(shown),
                         [&](const RatingButton& kind) { return (texts.*kind.text).has_value(); });
    // Where no button is listed and no key goes back, the back key's button is the way out.
    if (shown.empty() && !hasBackKey()) shown.push_back(config.backKey);
    // The left edge of the next button. With two buttons 100 wide at scale 1 and an offset of {5,
    // 0}, the first is centred at 50, the edge moves to 105, and the second is centred at 155.
    Point next;
    for (const RatingButton& kind : shown) {
        const auto& [style, scale] = stylesheet.*kind.look;
        // The empty label can only come up for the back key's button added above, since the others
        // were kept for having a text. The choice is captured by value because the list is gone by
        // the time a button is released.
        const auto button = row->emplace<ButtonOld>(
            ButtonOldParams{.style = style,
                            .label = remote::translated((texts.*kind.text).value_or("")),
                            .onRelease = buttonAction([this, choice = kind.choice] { choose(choice); })});
        button->xScale = scale.x;
        button->yScale = scale.y;
        const Point halfWidth{button->width() * scale.x / 2, 0};
        button->setPosition(next + halfWidth);
        next = button->position() + halfWidth + stylesheet.buttonsOffset;
    }
}

void QBContentRating::choose(Choice choice) {
    const auto record = [](const char* label) { analytics().sendEventHit("QB-General", "Rating", label); };
    switch (choice) {
        case Choice::rateButton:
            rateNow(errorAlert_);
            // Sent whether or not the store opened, so it counts presses of the button and not
            // openings of the rating page.
            record("Ok");
            break;
        case Choice::rateLaterButton:
            record("Later");
            reportFact(facts::delayedRating, true);
            break;
        case Choice::rateCancelButton:
            reportFact(facts::refusedRating, true);
            record("Never");
            break;
    }
    finish();
}

}  // namespace qb
