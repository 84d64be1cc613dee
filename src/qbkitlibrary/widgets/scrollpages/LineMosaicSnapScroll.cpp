/*
 * Lets the content glide freely, then draws it to the centre of a line. Once the base class finds
 * the content at rest, the line under the origin gives an index, snap limits it to the builders
 * that may take the focus, and a glide starts unless the content is already there.
 */
#include "qbkitlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"

#include <algorithm>
#include <cmath>

namespace qb {

LineMosaicSnapScroll::LineMosaicSnapScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config)
    : InertialScroll(widget, model, config), focusedIndex_(config.focusedIndex) {
    expect(config.leftFocusOffset == config.rightFocusOffset,
           "LineMosaicSnapScroll :: Error known issue when leftFocusOffset and rightFocusOffset are different");
}

void LineMosaicSnapScroll::focusOnItem(int index) {
    if (isSnapping() || model().numBuilders() == 0) return;
    index = std::clamp(index, 1, model().numBuilders());
    if (std::exchange(focusedIndex_, index) != index) snap(index);
}

double LineMosaicSnapScroll::bounded(double position) {
    const int count = model().numBuilders();
    const double border = count > 0 ? config().borderOffset : 0;
    const double upper = -sizeOfBuilders(count - config().rightFocusOffset + 1, count) - border;
    const double lower = sizeOfBuilders(1, config().leftFocusOffset) + border - model().totalScrollableSize();
    if (position > lower && position <= upper) return position;

    // Beyond a bound the content follows with the square root of the excess: with an upper bound
    // of 0, a target of 25 shows at 10 and one of 100 at 20. Clearing the speed ends the glide
    // there.
    vel_ = 0;
    return position <= lower ? lower - 2 * std::sqrt(lower - position) : upper + 2 * std::sqrt(position - upper);
}

void LineMosaicSnapScroll::snap(std::optional<int> index) {
    if (!index || isDragging() || isAnimating()) return;
    const int count = model().numBuilders();
    const int first = std::min(1 + config().leftFocusOffset, count);
    const int last = std::max(1, count - config().rightFocusOffset);
    // In a short list the two limits can cross: with 2 builders and offsets of 1, first is 2 and
    // last is 1. Then last wins, whereas std::clamp would be undefined.
    focusedIndex_ = std::min(std::max(*index, first), last);

    // A goal beyond a bound is never reached; having come as near as it can, the content must not snap for ever.
    const double goal = -getPositionOfBuilderInModel(focusedIndex_).scrollCoord;
    if (contentPosition() != goal && contentPosition() != bounded(goal)) snapTo(goal);
}

double LineMosaicSnapScroll::sizeOfBuilders(int first, int last) const {
    double size = 0;
    for (int index = std::max(first, 1); index <= std::min(last, model().numBuilders()); ++index) {
        size += along(axis(), model().builderAt(index).scrollSize);
    }
    return size;
}

}  // namespace qb
