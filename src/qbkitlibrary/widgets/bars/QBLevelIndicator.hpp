#pragma once

#include <vector>

#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

struct LevelMarkerImages {
    ImageReference emptyImage;
    ImageReference fullImage;
};

/// The step from one marker to the next.
struct LevelMarkerOffset {
    double x = 0;
    double y = 0;
    std::optional<double> width, height;  ///< Spreads the markers over this length instead.
};

struct LevelIndicatorParams {
    std::vector<LevelMarkerImages> levels;  ///< One for each marker.
    LevelMarkerOffset offset;
    int initialLevel = 1;
};

/// A row of markers, as many of which show full as the level says.
class QBLevelIndicator : public Group {
public:
    class Marker : public Group {
    public:
        explicit Marker(const LevelMarkerImages& images);

        void setFull(bool isFull);
        bool isFull() const { return fullImage_->isVisible; }

    private:
        Ref<DisplayObject> emptyImage_, fullImage_;
    };

    explicit QBLevelIndicator(const LevelIndicatorParams& params);
    /// One on top of the stage.
    static Ref<QBLevelIndicator> newDiscreteIndicator(const LevelIndicatorParams& params) {
        return make<QBLevelIndicator>(params);
    }

    void setLevel(int level);
    const std::vector<Ref<Marker>>& markers() const { return markers_; }

private:
    std::vector<Ref<Marker>> markers_;
};

}  // namespace qb
