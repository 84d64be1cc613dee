#pragma once

#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"

namespace qb {

/// The look that the parental gate and the year picker share: a blue box under a header with a logo and a title.
struct HeaderedBoxStylesheet : ContentStylesheet {
    struct PlacedFrame {
        std::string name;
        Point position;
    };

    static constexpr const char* font = "QBkomikatitle";

    /// The default look, from the two sheets of that kind of content, over the screen of its sheet's load.
    HeaderedBoxStylesheet(const std::string& kind, Size boxDimensions, const ScreenGeometry& atLoad);

    /// Adds the box, its header and its logo.
    void addBoxTo(Group& group) const;
    /// Adds the translated title, over its holder if there is one.
    void addTitleTo(Group& group, const std::string& key) const;
    /// A labelled button of its sheet.
    ButtonStyle labelledButton(const std::string& stem) const;

    SheetReference imageSheet;
    Size boxDimensions;
    BoxStyle box;
    std::optional<BorderStyle> header;
    std::optional<PlacedFrame> icon = PlacedFrame{"vovivuvor_logo", {-100, -125}};
    std::optional<PlacedFrame> titleHolder;
    TextStyle titleText{font, 15, {1, 0, 0}};
    Point titlePosition{0, -138};
};

}  // namespace qb
