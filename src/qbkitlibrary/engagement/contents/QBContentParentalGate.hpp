#pragma once

#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"
#include "qbkitlibrary/engagement/contents/HeaderedBoxStylesheet.hpp"

namespace qb {

class Label;

/// How the gate looks.
struct QBContentParentalGateStylesheet : HeaderedBoxStylesheet {
    struct KeypadOffsets {
        double xOffset = 80;
        double yOffset = 70;
        double initialY = -60;
    };

    QBContentParentalGateStylesheet()
        : HeaderedBoxStylesheet("QBContentParentalGate", {220, 300}, screenAtLoad<QBContentParentalGateStylesheet>()) {}

    TextStyle answerText{font, 22, Color::gray(0)};
    std::string answerBox = "holder_result";
    Point answerPosition{40, -112};
    Point answerTextPosition;               ///< Within the answer's box.
    std::optional<Point> questionPosition;  ///< Of its right end; by default where the answer's box begins.

    KeypadOffsets answerNumbersOffsets{55, 55, -50};
    ButtonStyle answerNumberButton = labelledButton("bt_number");
    ButtonStyle closeButton = twoFrameButton(imageSheet, "bt_closesimple");
    /// The erase key is a button of its own, or else a digit key's face under a frame, or else absent.
    std::optional<ButtonStyle> eraseButton;
    std::optional<std::string> eraseImage = "calculatorback";
};

/// One of the callbacks runs, once the gate has left its stack; none after the back key.
struct ParentalGateParams {
    std::function<void()> onRightAnswerEvent, onWrongAnswerEvent, onCloseEvent;
    QBContentParentalGateStylesheet stylesheet;
};

/// Stands in front of something meant for a grown-up: a sum to answer on a keypad, at the first attempt.
class QBContentParentalGate : public BoxedContent {
public:
    explicit QBContentParentalGate(QBContentStack& contentStack, const ParentalGateParams& params = {});

    /// The sum, from 10 to 99.
    int correctAnswer() const { return correctAnswer_; }
    /// The digits typed so far.
    const std::string& answerText() const;
    /// Closes the gate on that answer.
    void checkAnswer(const std::string& answer);

private:
    void addQuestion(const QBContentParentalGateStylesheet& stylesheet);
    void addKeypad(const QBContentParentalGateStylesheet& stylesheet);
    void addEraseKey(const QBContentParentalGateStylesheet& stylesheet, Point place);
    void type(int digit);
    void erase();

    std::function<void()> onRightAnswer_, onWrongAnswer_;
    int correctAnswer_ = randomSource().integer(10, 99);
    Ref<Label> answerText_;
};

}  // namespace qb
