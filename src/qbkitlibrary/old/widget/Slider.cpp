/*
 * Builds a slider from pictures or drawn shapes and turns a touch on it into a whole number. The
 * handle's x runs between `min_` and `max_`, and everything else follows from that track.
 * `setValue` maps a value to a place on it, while `onTouch` maps the finger back to a value and
 * passes it through `setValue` before the listener hears of it. The bar and the handle must exist
 * before the first `setValue`, which writes to both `fill_` and `handle_`.
 */
#include "qbkitlibrary/old/widget/Slider.hpp"

#include <cmath>

#include "engine/display/Shapes.hpp"

namespace qb::old::widget {

Slider::Slider(const SliderOptions& options)
    : Widget(options.id, {options.left, options.top}),
      listener(options.listener),
      leftWidth_(options.look.leftWidth.value_or(16)),
      fillWidth_(options.look.fillWidth.value_or(2)),
      min_(leftWidth_ / 2) {
    // The track ends half a cap's width inside each edge: with the default width of 200 and cap of
    // 16 it runs from 8 to 192.
    const SliderLook& look = options.look;
    const Size size{look.width.value_or(200), look.height.value_or(10)};
    // Keeps `max_ - min_` above zero, by which `onTouch` divides.
    expect(size.width > leftWidth_, "a slider must be wider than its left cap");
    max_ = size.width - min_;
    // Pictures are used when the look has both of them; with just one the bar is drawn from
    // shapes.
    look.background&& look.fillImage ? addImageBar(look, size) : addShapeBar(look, size);
    addHandle(look, size);
    setValue(options.value);
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& touch) {
        onTouch(touch);
        return true;
    });
}

void Slider::setValue(double value) {
    // A NaN would pass through `std::clamp`, and its conversion to an int is undefined.
    expect(!std::isnan(value), "a slider's value must be a number");
    value_ = static_cast<int>(std::clamp(value, 0.0, 100.0));
    handle_->x = min_ + (max_ - min_) * value_ / 100;
    // The scale is counted in widths of the unscaled fill. On the default track a value of 50 puts
    // the handle at 100, so a fill 2 wide is scaled by 46 to cover the 92 points from 8. At 0 a
    // small scale is kept instead of zero.
    fill_->xScale = value_ > 0 ? (handle_->x - min_) / fillWidth_ : 0.1;
}

void Slider::addShapeBar(const SliderLook& look, Size size) {
    const double radius = look.cornerRadius.value_or(5);
    const Color fillColor = look.fillColor.value_or(Color::bytes(0, 100, 230));
    const auto bar = emplace<Rect>(Bounds{0, 0, size.width, size.height}, radius);
    bar->setFillColor(look.bgFill.value_or(Color::bytes(225, 225, 225)));
    bar->strokeColor = look.bgStroke.value_or(Color::gray(0.4));
    bar->strokeWidth = 1;
    emplace<Rect>(Bounds{0, 0, leftWidth_, size.height}, radius)->setFillColor(fillColor);

    const auto fill = emplace<Rect>(Point{}, Size{fillWidth_, size.height});
    fill->setFillColor(fillColor);
    place(*fill, ReferencePoint::centerLeft, {min_, size.height / 2});
    fill_ = fill;
}

void Slider::addImageBar(const SliderLook& look, Size size) {
    place(*addImage(*this, *look.background, size, look.baseDir), ReferencePoint::topLeft, {});
    fill_ = addImage(*this, *look.fillImage, Size{fillWidth_, size.height}, look.baseDir);
    place(*fill_, ReferencePoint::centerLeft, {leftWidth_, size.height / 2});
}

void Slider::addHandle(const SliderLook& look, Size size) {
    if (const auto pictureSize = sizeOf(look.handleWidth, look.handleHeight); look.handle && pictureSize) {
        handle_ = addImage(*this, *look.handle, pictureSize);
    } else {
        const auto knob = emplace<Circle>(Point{}, size.height);
        knob->setFillColor(look.handleColor.value_or(Color::bytes(189, 189, 189)));
        knob->strokeColor = look.handleStroke.value_or(Color::bytes(143, 143, 143));
        knob->strokeWidth = 1;
        handle_ = knob;
    }
    // Sets the height alone; x comes from `setValue`.
    handle_->y = size.height / 2;
}

void Slider::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        stage().setFocus(this, touch.id);
        touch_ = touch.id;
    }
    // Follows one finger at a time. A new press takes the slider over, after which the moves of
    // the earlier finger are dropped here.
    if (touch_ != touch.id) return;
    if (touch.isOver()) return touch_.reset();

    // Measured on the track: the slider's bounds shift whenever the handle overhangs an end.
    setValue((contentToLocal(touch.position()).x - min_) * 100 / (max_ - min_));
    // Calls a copy, so a listener may replace or clear `listener` while it runs.
    if (const auto hear = listener) hear({this, value_});
}

}  // namespace qb::old::widget
