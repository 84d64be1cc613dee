#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"

namespace qb {

struct PageMarkerParams {
    StyleRef<PageMarkerStyle> style = 1;
    int pageNumber = 0;  ///< How many pages there are.
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().screenBottom;
    double xOffset = 10;  ///< From one dot to the next.
    double yOffset = 0;
    StyleSheetRef styleSheet;
};

/// A row of dots, centred on its position, with a highlighted one on the current page: at first, page 1.
class PageMarker : public Group {
public:
    explicit PageMarker(const PageMarkerParams& params);

    /// Moves the highlight to a page; a number that is no page is ignored.
    void setIndex(int index);

    const std::vector<Ref<DisplayObject>>& markers() const { return markers_; }
    const Ref<DisplayObject>& currentMarker() const { return currentMarker_; }

private:
    std::vector<Ref<DisplayObject>> markers_;
    Ref<DisplayObject> currentMarker_;
};

namespace QBStyle {

inline Ref<PageMarker> newPageMarker(const PageMarkerParams& params = {}) { return make<PageMarker>(params); }

}  // namespace QBStyle
}  // namespace qb
