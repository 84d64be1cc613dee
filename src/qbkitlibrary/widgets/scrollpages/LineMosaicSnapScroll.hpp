#pragma once

#include "qbkitlibrary/widgets/scrollpages/InertialScroll.hpp"

namespace qb {

/// Scrolls freely, gives a little at both ends, and comes to rest with the centre of a line on the widget's origin.
class LineMosaicSnapScroll : public InertialScroll {
public:
    LineMosaicSnapScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config);

    /// The builder's place, with the centre of its line for its scroll coordinate.
    MosaicPosition getPositionOfBuilderInModel(int index) const {
        return model().getTargetPositionForBuilder(model().builderAt(index));
    }
    /// Glides to that builder, or to the nearest that can take the focus. Ignored during a snap.
    void focusOnItem(int index);
    /// The builder that it last rested on, or is snapping to.
    int getFocusedIndex() const { return focusedIndex_; }

private:
    double bounded(double position) override;
    void onRest() override { snap(model().getBuilderIndexForPositionClamped(contentPosition())); }

    void snap(std::optional<int> index);
    double sizeOfBuilders(int first, int last) const;

    int focusedIndex_;
};

}  // namespace qb
