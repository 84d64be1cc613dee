#pragma once

#include "qbkitlibrary/ui/fonts/BitmapString.hpp"

namespace qb {

/// Optional: the spacing of bitmap labels, by font name.
struct ConfigBitmapLabels {
    struct Spacing {
        double charSpacing = 0;            ///< Added after each character.
        std::optional<double> spaceWidth;  ///< In place of the font's own.
        double charSpacing2x = 0;          ///< These two on a screen with more pixels than points.
        std::optional<double> spaceWidth2x;
    };

    std::map<std::string, Spacing> fonts;
};

struct BitmapLabelParams {
    std::string fontName;  ///< A font that `QBBitmapText` has loaded, or one in the root of the resources.
    double x = 0;
    double y = 0;
    std::string text;
};

/// Whether the screen has more pixels than points. The older helpers then draw texts twice as large and halve them.
inline bool isHighResolution() { return viewport().pixelsPerPoint() > 1; }

/// Centred lines of glyphs at the font's own size.
class BitmapLabel : public BitmapString {
public:
    explicit BitmapLabel(const BitmapLabelParams& params);

    /// Draws the glyphs that many times as large.
    void setTextScale(double scale) { setSize(base_ * scale + 1); }

private:
    double base_ = 0;
};

}  // namespace qb
