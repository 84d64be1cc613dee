/*
 * Lays out one dot for each page and a highlight that is moved onto the dot of the current page.
 * The dots stay where the constructor puts them, and setIndex copies their positions.
 */
#include "qbkitlibrary/ui/panels/PageMarker.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {

PageMarker::PageMarker(const PageMarkerParams& params) {
    const auto style =
        QBStyle::getStyle(params.style, params.styleSheet, {&StyleSheet::pageMarker, "pageMarker"}, "newPageMarker");
    for (int page = 0; page < params.pageNumber; ++page) {
        markers_.push_back(add(QBStyle::newPicture(style.defaultImage)));
        // With an xOffset of 10, the third dot lies at 20.
        markers_.back()->setPosition(Point{params.xOffset, params.yOffset} * page);
    }
    // Added last, so it is drawn over the dots.
    currentMarker_ = add(QBStyle::newPicture(style.overImage));
    currentMarker_->setPosition({});
    anchorChildren = true;
    setPosition({params.x, params.y});
}

void PageMarker::setIndex(int index) {
    // Pages count from 1, the vector from 0. Without pages every index is refused.
    if (index < 1 || index > std::ssize(markers_)) return;
    currentMarker_->setPosition(markers_[static_cast<std::size_t>(index - 1)]->position());
}

}  // namespace qb
