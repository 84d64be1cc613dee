/*
 * Builds a box with a title, a row of stars and two buttons, and lets the chosen star decide what
 * opens next. The constructor settles the list of stars first, because the row is built from it.
 * From then on selectedIndex_ drives the lit stars, the label, the confirm button and the vote: 0
 * means no star, and n stands for starsParams_[n - 1]. The later button and the back key both lead
 * to postpone().
 */
#include "qbkitlibrary/engagement/contents/QBContentScreening.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/contents/ScreeningStars.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/images/StateImage.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

/// Read once a run.
struct RemoteScreeningConfig {
    Json table = remote::table("QBContentScreeningConfig");
};

}  // namespace

QBContentScreening::QBContentScreening(QBContentStack& contentStack, const PromptParams& params,
                                       const QBContentFeedbackStylesheet& stylesheet)
    : BoxedContent(contentStack, stylesheet, {.announcedAs = "QBScreening"}) {
    const Json& config = require<RemoteScreeningConfig>().table;
    // The caller's stars, or the defaults if it gave none, are the base on which the remote
    // settings are applied.
    starsParams_ = ScreeningStars::withRemoteStars(params.stars.empty() ? ScreeningStars::defaultStars() : params.stars,
                                                   memberOf(config, "starsConfig"));
    // The remote message wins over the caller's title, and the default key is used when both are
    // absent.
    addBoxAndTitle(remote::text(config, "message").value_or(params.title.value_or("QBFeedback Default Title")),
                   stylesheet);
    addStars(stylesheet);
    addButtons(stylesheet);
}

void QBContentScreening::selectIndex(int index) {
    // Out of range numbers are pulled in: with five stars, 7 becomes 5 and -1 becomes 0. There is
    // one image for each entry of starsParams_, so the lookup below stays within that list.
    selectedIndex_ = std::clamp(index, 0, static_cast<int>(stars_.size()));
    for (int number = 1; const auto& star : stars_) star->setImageState(number++ <= selectedIndex_);
    // With no star chosen there is no entry to read, as the index would be -1, so the label is
    // left alone.
    if (selectedIndex_ > 0) starText_->setText(remote::translated(starsParams_[selectedIndex_ - 1].label));
    confirmButton_->setState(selectedIndex_ > 0);
}

void QBContentScreening::onStart() {
    // Puts the stars and the confirm button in their unselected state before the base class starts
    // the content.
    selectIndex(0);
    BoxedContent::onStart();
    reportFact(facts::displayedFeedbackContent, secondsSince1970());
}

void QBContentScreening::onBackKey() {
    playButtonSound();
    postpone();
}

void QBContentScreening::addBoxAndTitle(const std::string& title, const QBContentFeedbackStylesheet& stylesheet) {
    const auto& built = stylesheet.boxParams;
    // With box parameters the box is drawn to their size and the title is 30 narrower than it.
    // Without them a ready image is used, and the title is 200 wide.
    if (built) {
        boxGroup().emplace<Box>(built->style, built->size);
    } else {
        boxGroup().insert(QBStyle::newImage({stylesheet.imageSheet, "box_rating"}));
    }
    const auto text = QBStyle::newText({.style = stylesheet.text.Title,
                                        .label = remote::translated(title),
                                        .width = built ? built->size.width - 30 : 200,
                                        .align = TextAlign::center});
    boxGroup().add(text)->setPosition(stylesheet.positions.Title);
}

void QBContentScreening::addStars(const QBContentFeedbackStylesheet& stylesheet) {
    const auto row = boxGroup().emplace<Group>();
    row->anchorChildren = true;
    row->setPosition(stylesheet.positions.Stars);
    // Numbers start at 1 to match selectedIndex_, so the position uses number - 1 and the first
    // star stands at the row's origin.
    for (int number = 1; number <= std::ssize(starsParams_); ++number) {
        const auto star = row->emplace<StateImage>(StateImageParams{
            stylesheet.imageSheet, {{true, "ratingstar_on"}, {false, "ratingstar_off"}}, StateId(true)});
        star->setPosition(stylesheet.starsOffset * (number - 1));
        // The touch counts as handled even while the content is inactive; only the selection
        // depends on isActive().
        star->addEventListener<TouchEvent>(*this, [this, number](const TouchEvent&) {
            if (isActive()) selectIndex(number);
            return true;
        });
        stars_.push_back(star);
    }
    // Made without a label, which selectIndex() fills in once a star is chosen.
    starText_ = boxGroup().add(QBStyle::newText({.style = stylesheet.text.Stars}));
    starText_->setPosition(stylesheet.positions.StarsText);
}

void QBContentScreening::addButtons(const QBContentFeedbackStylesheet& stylesheet) {
    const auto later = QBStyle::newButton({.style = stylesheet.button.Later,
                                           .label = i18n().t("QBFeedback Later"),
                                           .onRelease = buttonAction([this] { postpone(); })});
    boxGroup().add(later)->setPosition(stylesheet.positions.LaterButton);

    const std::string label = i18n().t("QBFeedback Vote");
    // The disabled state has no release action, so only the state that selectIndex() sets for one
    // star or more can vote.
    confirmButton_ = QBStyle::newStateButton(
        {.states = {{.state = false, .style = stylesheet.button.ConfirmDisabled, .label = label},
                    {.state = true,
                     .style = stylesheet.button.ConfirmEnabled,
                     .label = label,
                     .onRelease = buttonAction([this] { vote(); })}},
         .initialState = false});
    boxGroup().add(confirmButton_)->setPosition(stylesheet.positions.ConfirmButton);
}

void QBContentScreening::postpone() {
    reportFact(facts::cancelFeedback);
    finish();
    analytics().sendEventHit("QB-General", "Feedback", "Later");
}

void QBContentScreening::vote() {
    if (selectedIndex_ == 0) return;
    // A copy, so that adding the content stack leaves starsParams_ untouched, and the callback
    // given to finish() owns its action and needs nothing from this object.
    PromptAction action = starsParams_[selectedIndex_ - 1].action;
    // A stack the action already names is kept; this one is only the fallback for actions that ask
    // for a stack.
    if (action.passContentStack && !action.params.contentStack) action.params.contentStack = contentStack();
    reportFact(facts::acceptedFeedback);
    analytics().sendEventHit("QB-General", "Feedback", "Confirm", selectedIndex_);
    finish([action] { action.open(); });
}

}  // namespace qb
