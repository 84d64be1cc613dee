/*
 * Assembles the box, the year wheel with its two arrows, the texts, the confirm button and the
 * legal links. The arrows turn the wheel, and confirm() reads the year back from it, passes it to
 * the caller and finishes. Until the wheel gives a year, confirming does nothing.
 */
#include "qbkitlibrary/engagement/contents/QBContentYearPicker.hpp"

#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/ui/framework/ButtonOld.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {

QBContentYearPicker::QBContentYearPicker(QBContentStack& contentStack, const YearPickerParams& params)
    : BoxedContent(contentStack, params.stylesheet, {.locksBackKey = true}), onConfirm_(params.onConfirm) {
    const auto& stylesheet = params.stylesheet;
    stylesheet.addBoxTo(boxGroup());
    addWheel(stylesheet, params.targetAge);
    stylesheet.addTitleTo(boxGroup(), "QBContentYearPicker Title");

    subTitle_ =
        QBStyle::newText({.style = stylesheet.text.SubTitle, .label = i18n().t("QBContentYearPicker Subtitle")});
    boxGroup().add(subTitle_)->setPosition(stylesheet.positions.SubTitle);

    // Passes confirm() without buttonAction(), as it checks isActive() and plays the sound itself,
    // after making sure there is a year.
    const ButtonOldParams confirmButton{.style = stylesheet.confirmButton,
                                        .label = i18n().t("QBContentYearPicker Confirm"),
                                        .onRelease = [this] { confirm(); }};
    boxGroup().emplace<ButtonOld>(confirmButton)->setPosition(stylesheet.positions.ConfirmButton);

    const auto links = QBLegalLinks::newPrivacyPolicyAndTermsOfService(
        {.style = stylesheet.text.ExternalLink, .buttonSound = stylesheet.sound.kSFXButton});
    boxGroup().add(links)->setPosition(stylesheet.positions.ExternalLinks);
}

// Must stay paired with the removal below, so that the exit question goes away with the picker.
void QBContentYearPicker::addBackKeyHandler() { QBBackKeyListeners::addConfirmExit(); }

void QBContentYearPicker::removeBackKeyHandler() { QBBackKeyListeners::removeConfirmExit(); }

void QBContentYearPicker::addWheel(const QBContentYearPickerStylesheet& stylesheet, int targetAge) {
    yearPicker_ = boxGroup().emplace<YearWheel>(stylesheet, targetAge);
    yearPicker_->setPosition(stylesheet.positions.YearPicker);
    for (const int direction : {-1, 1}) {
        const auto arrow = yearPicker_->emplace<ButtonOld>(
            ButtonOldParams{.style = stylesheet.arrowButton,
                            .onRelease = buttonAction([this, direction] { yearPicker_->turn(direction); })});
        // Direction -1 is the upper arrow and 1 the lower, which is turned over because the image
        // points up. With a scroll size of 120 and an arrow 20 high they stand at -70 and 70, just
        // touching the window's edges at -60 and 60.
        arrow->y = direction * (stylesheet.scrollPicker.scrollSize + arrow->height()) / 2;
        arrow->rotation = direction > 0 ? 180 : 0;
    }
    // The scroll is a game object of its own, attached to the picker and started during
    // construction, not in an onStart().
    gameObject_insert(yearPicker_->ageScroll());
    yearPicker_->ageScroll().gameObject_start();
}

void QBContentYearPicker::confirm() {
    const auto year = yearPicker_->getYear();
    if (!year || !isActive()) return;
    playButtonSound();
    if (onConfirm_) onConfirm_(*year);
    finish();
}

}  // namespace qb
