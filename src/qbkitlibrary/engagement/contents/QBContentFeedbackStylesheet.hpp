#pragma once

#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"

namespace qb {

inline SheetReference feedbackSheet() { return librarySheet("QBContentFeedback/QBContentFeedback"); }

/// A labelled button of the feedback sheet: "bt_quarboshort" or "bt_quarbolong".
inline ButtonStyle feedbackButton(const std::string& stem, double fontSize = 15) {
    ButtonStyle style = twoFrameButton(feedbackSheet(), stem);
    style.fontSize = fontSize;
    style.labelColor = {Color::gray(0), Color::gray(0, 0.75)};
    style.pressedLabelYOffset = 3;
    return style;
}

/// How the screening vote looks.
struct QBContentFeedbackStylesheet : ContentStylesheet {
    struct BuiltBox {
        BoxStyle style;
        Size size{320, 220};
    };

    QBContentFeedbackStylesheet() : QBContentFeedbackStylesheet(screenAtLoad<QBContentFeedbackStylesheet>()) {}

    SheetReference imageSheet = feedbackSheet();
    std::optional<BuiltBox> boxParams;  ///< In place of the sheet's picture of a box.
    struct {
        TextStyle Title{.size = 12, .color = Color::gray(0)};
        TextStyle Stars{.size = 15, .color = Color::gray(0)};
    } text;
    struct {
        ButtonStyle Later = feedbackButton("bt_quarboshort");
        ButtonStyle ConfirmEnabled = feedbackButton("bt_quarbolong");
        ButtonStyle ConfirmDisabled = ConfirmEnabled;
    } button;
    struct {
        Point Title{0, -60}, Stars{0, -15}, StarsText{0, 17}, LaterButton{-65, 53}, ConfirmButton{65, 53};
    } positions;
    Point starsOffset{40, 0};  ///< From one star to the next.

protected:
    explicit QBContentFeedbackStylesheet(const ScreenGeometry& atLoad) : ContentStylesheet(atLoad) {
        button.ConfirmDisabled.defaultImage = button.ConfirmDisabled.overImage;
        button.ConfirmDisabled.labelColor = {Color::gray(0)};
    }
};

/// The same in another font, with labels that stay put when they are pressed.
struct QBContentScreeningStylesheet : QBContentFeedbackStylesheet {
    QBContentScreeningStylesheet() : QBContentFeedbackStylesheet(screenAtLoad<QBContentScreeningStylesheet>()) {
        text.Title.font = text.Stars.font = "helvetica";
        for (ButtonStyle* style : {&button.Later, &button.ConfirmEnabled, &button.ConfirmDisabled}) {
            style->font = "helvetica";
            style->pressedLabelYOffset.reset();
        }
    }
};

}  // namespace qb
