#pragma once

#include "qbkitlibrary/widgets/scrollpages/ScrollController.hpp"

namespace qb {

/// Flips pages: a long enough drag moves the focus by one builder, whose leading edge then glides to the origin.
class LineSnapScroll : public ScrollController {
public:
    LineSnapScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config);

    /// Focuses that builder, or the nearer end; the glide starts as soon as nothing else moves the content.
    void focusOnItem(int index);
    /// Glides to the focused builder now.
    void snap();
    /// The group beneath the pages that holds the touch area; a snap locks it against touches.
    Group& touchGroup() const { return *touchGroup_; }

private:
    void onStart() override;
    void update() override;
    void onDragEnded(double travel) override;
    void onMoveEnded(bool hasArrived) override;

    double focusedPosition() const;

    Ref<Group> touchGroup_;
    int focusedIndex_;
    bool needsSnap_ = false;
};

}  // namespace qb
