/*
 * Breaks a text into lines, paints them into a texture and draws that as a quad. `layOut` runs
 * after each change of text or size and drops the textures; `draw` paints what it lacks, at a
 * scale that `scaleFor` picks from the current transform. When only the scale changes, the old
 * texture stays on show until its replacement is ready.
 */
#include "engine/display/Text.hpp"

#include <cmath>
#include <utility>

#include "engine/Runtime.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/text/Font.hpp"
#include "engine/render/text/Fonts.hpp"
#include "engine/render/text/LineBreaking.hpp"

namespace engine {
namespace {

/// How far, in ems, the swash of a letter may reach out of its line's box.
constexpr double overhang = 0.25;

// The share of a line's free width that goes to its left: a centred line of 120 in a width of 200
// starts at 40.
double fractionOfSlack(TextAlign align) { return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5 : 1; }

/// Moves a point onto the nearest corner of a pixel, where a texture at its true size is not blurred.
Point snappedToPixels(Point local, const Transform& toPixels) {
    const Point pixel = toPixels.apply(local);
    return toPixels.inverse().apply(Point{std::round(pixel.x), std::round(pixel.y)});
}

void addEmbossing(DrawContext& context, const Bounds& area, Paint paint) {
    const Color face = paint.color;
    // White sums to 3, so 1.5 is the middle. The copy that contrasts with the face gets the
    // stronger 0.55: the dark one for a light face, the light one for a dark face.
    const bool isLight = face.r + face.g + face.b > 1.5;
    paint.color = Color::gray(1, face.a * (isLight ? 0.25 : 0.55));
    context.addQuad(area, paint, Transform::moving({0.5, 1}));
    paint.color = Color::gray(0, face.a * (isLight ? 0.55 : 0.25));
    context.addQuad(area, paint, Transform::moving({-0.5, -1}));
}

}  // namespace

Text::Text(TextParams params) : params_(std::move(params)), font_(require<Fonts>().find(params_.font)) {
    setPosition({params_.x, params_.y});
    layOut();
}

void Text::setText(std::string text) {
    if (text == params_.text) return;
    params_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    params_.fontSize = size;
    layOut();
}

void Text::layOut() {
    const auto widthOf = [&](const std::string& line) { return font_->width(line) * fontSize(); };
    // A width of 0 or less accepts every line, so none is wrapped for its length.
    lines_ = breakLines(text(), [&](const auto& line) { return params_.width <= 0 || widthOf(line) <= params_.width; });

    size_ = {std::max(params_.width, 0.0), params_.height};
    if (params_.width <= 0) {
        for (const std::string& line : lines_) size_.width = std::max(size_.width, widthOf(line));
    }
    if (params_.height <= 0) size_.height = font_->lineHeight() * fontSize() * static_cast<double>(lines_.size());
    // Both textures show the old layout, so the next `draw` has to start afresh.
    texture_ = nullptr;
    repainted_ = nullptr;
}

Bounds Text::paintedArea() const {
    const Bounds box = localBounds();
    const double margin = overhang * fontSize();
    // With a fixed height there is no margin below, so the bitmap ends at the box and cuts off the
    // lines there.
    return {box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + (params_.height > 0 ? 0 : margin)};
}

// Scales come in steps of half an octave, so that a text that grows or shrinks is painted only now and then.
double Text::scaleFor(const Transform& toPixels) const {
    const double screen = viewport().pixelsPerPoint();
    // The lengths of the transform's two axes; the larger one decides, so that a text stretched
    // one way stays sharp.
    const double needed = std::max(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    // A text shown at 1.2 times the screen's scale gives 2 * log2(1.2) = 0.53, rounded up to 1
    // step, and is painted at 1.41 times. The 0.01 keeps rounding errors from adding a step. The
    // limit of -4, a quarter of the screen's scale, also catches a scale of 0, whose logarithm is
    // minus infinity.
    const double steps = std::max(std::ceil(2 * std::log2(needed / screen) - 0.01), -4.0);
    const Bounds area = paintedArea();
    // The cap keeps the longer side of the texture within `Texture::longestSide`.
    return std::min(screen * std::exp2(steps / 2), Texture::longestSide / std::max(area.width(), area.height()));
}

Ref<Texture> Text::paintAt(double scale, bool isAhead) const {
    const Bounds area = paintedArea();
    const PixelSize size = PixelSize::nearest({area.width() * scale, area.height() * scale}).offPowersOfTwo();
    // Captures copies instead of `this`, because the painting may run on another thread while the
    // text changes or goes away.
    auto paint = [size, font = font_, lines = lines_, em = fontSize() * scale, width = size_.width * scale,
                  slack = fractionOfSlack(align())] {
        Bitmap bitmap(size);
        double top = overhang * em;
        for (const std::string& line : lines) {
            // The margin of `overhang` that `paintedArea` adds at the left and top is repeated
            // here, so the letters land inside the box.
            font->paint(line, em, overhang * em + slack * (width - font->width(line) * em), top, bitmap);
            top += font->lineHeight() * em;
        }
        return bitmap;
    };
    auto [source, isReady] = Texture::Opening::of(std::move(paint), isAhead && require<Textures>().decodesAhead);
    return require<Textures>().create(size, std::move(source), std::move(isReady));
}

void Text::draw(DrawContext& context) const {
    if (text().empty() || fontSize() <= 0) return;
    const Transform& toPixels = context.toPixels();
    const double wanted = scaleFor(toPixels);
    if (!texture_) {
        texture_ = paintAt(wanted);
        textureScale_ = wanted;
    } else if (wanted != textureScale_) {
        // A text that grows or shrinks, as one that pops up does, is painted anew beside the frames; until then it
        // shows as it was.
        if (!repainted_ || repaintedScale_ != wanted) repainted_ = paintAt(wanted, true);
        repaintedScale_ = wanted;
        if (!repainted_->isComing()) {
            texture_ = std::exchange(repainted_, nullptr);
            textureScale_ = wanted;
        }
    } else {
        // The text is back at the scale of its texture, so a repaint under way is no longer
        // wanted.
        repainted_ = nullptr;
    }
    const double scale = textureScale_;

    Point corner = paintedArea().at({0, 0});
    // Snapping only helps where one texel covers one pixel; at other scales or when turned, it
    // would make the text jump.
    if (std::abs(toPixels.a - scale) < 1e-6 && toPixels.b == 0) corner = snappedToPixels(corner, toPixels);
    const PixelSize pixels = texture_->size();
    // Sized from the texture's whole pixels and not from `paintedArea`, so that each texel covers
    // exactly 1 / `scale` points.
    const Bounds area{corner.x, corner.y, corner.x + pixels.width / scale, corner.y + pixels.height / scale};
    const Paint paint{.texture = texture_, .toTexture = Transform::mapping(area, unitSquare), .color = fillColor()};
    if (isEmbossed()) addEmbossing(context, area, paint);
    context.addQuad(area, paint);
}

}  // namespace engine
