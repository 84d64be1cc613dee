/*
 * Gives the year picker its default texts, buttons, wheel images, scroll limits and positions, on
 * top of the headered box it extends.
 */
#pragma once

#include "qbkitlibrary/engagement/QBLegalLinks.hpp"
#include "qbkitlibrary/engagement/contents/HeaderedBoxStylesheet.hpp"

namespace qb {

/// How the year picker looks.
struct QBContentYearPickerStylesheet : HeaderedBoxStylesheet {
    QBContentYearPickerStylesheet()
        : HeaderedBoxStylesheet("QBContentYearPicker", {220, 310}, screenAtLoad<QBContentYearPickerStylesheet>()) {}

    struct {
        TextStyle SubTitle{font, 22, Color::gray(0)};
        TextStyle Years{font, 18, Color::gray(0)};
        ExternalLinkStyle ExternalLink{.text = {font, 14, Color::gray(1)}};
    } text;
    // The same image serves both arrows, as the picker rotates the lower one by 180 degrees. A
    // replacement should point up too.
    ButtonStyle arrowButton = twoFrameButton(imageSheet, "bt_miniarrow");  ///< Pointing up.
    ButtonStyle confirmButton = labelledButton("bt_quarbolong");
    struct {
        std::string background = "wheel_base";
        std::string top = "wheel_top";
        std::string mask = libraryAsset("QBContentYearPicker/wheel_mask.png");  ///< At four times the window's size.
        double maxLimitedSize = 80;
        double maxScrollableSize = 70;
        double minScrollableSize = -60;
        // The arrows are placed from this value, half of it on either side of the wheel's centre,
        // so changing it moves them as well.
        double scrollSize = 120;
        Point touchAreaOffset{0, -57};
        Point cellTextOffset;
    } scrollPicker;
    // A smaller y stands higher: the subtitle at -112 is above the wheel at -10, and the links at
    // 140 are lowest.
    struct {
        Point SubTitle{0, -112}, YearPicker{0, -10}, ConfirmButton{0, 100}, ExternalLinks{0, 140};
    } positions;
};

}  // namespace qb
