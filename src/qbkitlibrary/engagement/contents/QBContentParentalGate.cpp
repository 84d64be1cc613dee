/*
 * Asks for a sum and closes with one of two callbacks, depending on the two digits typed. The
 * constructor lays out the box, the question, the keypad, the title and the close button. Key
 * presses go through buttonAction to type or erase, which edit the shown text; that text is the
 * only store of the answer so far. The second digit triggers the check, and closing then makes the
 * keys stop acting.
 */
#include "qbkitlibrary/engagement/contents/QBContentParentalGate.hpp"

#include "qbkitlibrary/ui/framework/ButtonOld.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {

QBContentParentalGate::QBContentParentalGate(QBContentStack& contentStack, const ParentalGateParams& params)
    : BoxedContent(contentStack, params.stylesheet, {.locksBackKey = true}),
      onRightAnswer_(params.onRightAnswerEvent),
      onWrongAnswer_(params.onWrongAnswerEvent) {
    const auto& stylesheet = params.stylesheet;
    stylesheet.addBoxTo(boxGroup());
    addQuestion(stylesheet);
    addKeypad(stylesheet);
    stylesheet.addTitleTo(boxGroup(), "QBContentParentalGate Title");

    const auto close = buttonAction([this, onClose = params.onCloseEvent] { finish(onClose); });
    // The button sits 5 inside the top right corner: a box of 300 by 250 puts it at (145, -120)
    // from the centre.
    boxGroup()
        .emplace<ButtonOld>(ButtonOldParams{.style = stylesheet.closeButton, .onRelease = close})
        ->setPosition({stylesheet.boxDimensions.width / 2 - 5, 5 - stylesheet.boxDimensions.height / 2});
}

const std::string& QBContentParentalGate::answerText() const { return answerText_->text(); }

void QBContentParentalGate::checkAnswer(const std::string& answer) {
    // The texts are compared, so a leading zero counts: "07" does not match 7. A wrong answer
    // closes the gate as well.
    finish(answer == std::to_string(correctAnswer_) ? onRightAnswer_ : onWrongAnswer_);
}

void QBContentParentalGate::addQuestion(const QBContentParentalGateStylesheet& stylesheet) {
    const auto answer = boxGroup().emplace<Group>();
    answer->setPosition(stylesheet.answerPosition);
    const auto holder = answer->add(QBStyle::newImage({stylesheet.imageSheet, stylesheet.answerBox}));
    answerText_ = answer->add(QBStyle::newText({.style = stylesheet.answerText}));
    answerText_->setPosition(stylesheet.answerTextPosition);

    // The range keeps both terms at 1 or more. With an answer of 25 and a first term of 7, the
    // question reads "07 + 18 = ".
    const int first = randomSource().integer(1, correctAnswer_ - 1);
    const auto question = QBStyle::newText({.style = stylesheet.answerText,
                                            .label = fmt::format("{:02} + {:02} = ", first, correctAnswer_ - first),
                                            .anchorX = 1});
    boxGroup().add(question)->setPosition(
        stylesheet.questionPosition.value_or(answer->position() - Point{holder->width() / 2, 0}));
}

void QBContentParentalGate::addKeypad(const QBContentParentalGateStylesheet& stylesheet) {
    // Column 1 is the middle one, at x = 0, and row 0 is the top one.
    const auto placeOf = [&grid = stylesheet.answerNumbersOffsets](int column, int row) {
        return Point{(column - 1) * grid.xOffset, grid.initialY + row * grid.yOffset};
    };
    for (int digit = 9; digit >= 0; --digit) {
        const auto key =
            boxGroup().emplace<ButtonOld>(ButtonOldParams{.style = stylesheet.answerNumberButton,
                                                          .label = std::to_string(digit),
                                                          .onRelease = buttonAction([this, digit] { type(digit); })});
        // The digits run as on a calculator, with 7 8 9 on top: 5 gives column 4 % 3 = 1 and row 4
        // / 3 = 1. Zero goes alone into the middle of the fourth row.
        key->setPosition(digit == 0 ? placeOf(1, 3) : placeOf((digit - 1) % 3, (9 - digit) / 3));
    }
    addEraseKey(stylesheet, placeOf(2, 3));
}

void QBContentParentalGate::addEraseKey(const QBContentParentalGateStylesheet& stylesheet, Point place) {
    // With neither a button nor an image for it, the keypad has no erase key.
    if (!stylesheet.eraseButton && !stylesheet.eraseImage) return;
    ButtonOldParams key{.style = stylesheet.eraseButton.value_or(stylesheet.answerNumberButton),
                        .onRelease = buttonAction([this] { erase(); })};
    // Without a style of its own the key looks like a number key and carries the erase image in
    // place of a label.
    if (!stylesheet.eraseButton) {
        key.extraContent.normal = {.group = QBStyle::newImage({stylesheet.imageSheet, *stylesheet.eraseImage})};
    }
    boxGroup().emplace<ButtonOld>(key)->setPosition(place);
}

void QBContentParentalGate::type(int digit) {
    answerText_->setText(answerText() + std::to_string(digit));
    // The check closes the box and deactivates the keys, so a third digit cannot be typed.
    if (answerText().size() == 2) checkAnswer(answerText());
}

void QBContentParentalGate::erase() {
    if (!answerText().empty()) answerText_->setText(answerText().substr(0, answerText().size() - 1));
}

}  // namespace qb
