/*
 * Lays out markers at even steps and shows a level by switching which of each marker's two
 * pictures is visible.
 */
#include "qbkitlibrary/widgets/bars/QBLevelIndicator.hpp"

#include <algorithm>

#include "qbkitlibrary/ui/images/Images.hpp"

namespace qb {

QBLevelIndicator::Marker::Marker(const LevelMarkerImages& images)
    : emptyImage_(add(QBStyle::newPicture(images.emptyImage))),
      fullImage_(add(QBStyle::newPicture(images.fullImage))) {}

void QBLevelIndicator::Marker::setFull(bool isFull) {
    emptyImage_->isVisible = !isFull;
    fullImage_->isVisible = isFull;
}

QBLevelIndicator::QBLevelIndicator(const LevelIndicatorParams& params) {
    const LevelMarkerOffset& offset = params.offset;
    // Five markers have four gaps, so a width of 100 sets them 25 apart. The floor of 1 keeps a
    // single marker from dividing by zero.
    const double gaps = std::max(1.0, static_cast<double>(params.levels.size()) - 1);
    const Point step{offset.width ? *offset.width / gaps : offset.x, offset.height ? *offset.height / gaps : offset.y};
    for (const LevelMarkerImages& images : params.levels) {
        const auto marker = emplace<Marker>(images);
        // The size is read before the marker is stored, so the first one stands at the origin.
        marker->setPosition(step * static_cast<double>(markers_.size()));
        markers_.push_back(marker);
    }
    setLevel(params.initialLevel);
}

void QBLevelIndicator::setLevel(int level) {
    int position = 0;
    // Positions count from 1: level 2 fills the first two, zero or less fills none, and a level
    // above the count fills all.
    for (const auto& marker : markers_) marker->setFull(++position <= level);
}

}  // namespace qb
