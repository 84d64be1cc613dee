/*
 * Gives the rating prompt its default box, title, buttons and spacing. The plain values stand
 * beside their fields, while the constructor adds the box's top border, whose pieces come from a
 * library image sheet.
 */
#pragma once

#include "qbkitlibrary/engagement/contents/QBContentFeedbackStylesheet.hpp"

namespace qb {

/// How the rating prompt looks.
struct QBContentRatingStylesheet : ContentStylesheet {
    struct Button {
        ButtonStyle style;
        Point scale{1, 1};
    };

    QBContentRatingStylesheet() : ContentStylesheet(screenAtLoad<QBContentRatingStylesheet>()) {
        const SheetReference tiles = librarySheet("QBContentRating/QBContentRatingTiles");
        const ImageReference corner{tiles, "box_quarbosimple_left"};
        // The centre piece is tiled between the corners, kept 44 clear of each side. One corner
        // image serves both ends, mirrored on the right by a scale of -1.
        box.border = BorderStyle{.topBorder = {{.image = {tiles, "box_quarbosimple_center"},
                                                .fit = Tiling{},
                                                .insetRight = 44,
                                                .insetLeft = 44}},
                                 .topLeftCorner = {{.image = corner}},
                                 .topRightCorner = {{.image = corner, .xScale = -1}}};
    }

    BoxStyle box{.color = Color::gray(0, 0), .inset = {44, 44, 44, 44}};
    Size boxDimensions{320, 112};
    TextStyle titleText{.size = 14, .color = Color::gray(0)};
    Point titlePosition{0, -23};
    Button rateLaterButton{feedbackButton("bt_quarboshort", 10)};
    // Copied from the field above, so it must stay declared after it. Changing one of them later
    // leaves the other as it was.
    Button rateCancelButton = rateLaterButton;
    Button rateButton{feedbackButton("bt_quarbolong")};
    Point buttonsOffset{5, 0};  ///< The gap between two buttons, and how much lower each stands than the last.
};

}  // namespace qb
