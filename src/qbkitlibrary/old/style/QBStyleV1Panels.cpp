#include "qbkitlibrary/old/style/QBStyleV1.hpp"

namespace qb::old {
namespace {

// Puts the centre of what the group holds now at a point. Later changes of its children move nothing.
template <class Kind>
Ref<Kind> centeredOnce(Ref<Kind> group, Point at) {
    group->anchorChildren = false;
    group->setReferencePoint(ReferencePoint::center);
    group->setPosition(at);
    return group;
}

void putCornerOnOrigin(DisplayObject& rectangle) {
    rectangle.setPosition({rectangle.width() / 2, rectangle.height() / 2});
}

}  // namespace

Ref<Rect> QBStyleV1::newGradient(const GradientParamsV1& params) const {
    const auto style = resolve(params.style, params.styleSheet, {&StyleSheet::gradient, "gradient"}, "newGradient");
    auto rectangle = QBStyle::newGradient({.style = style, .width = params.width, .height = params.height});
    putCornerOnOrigin(*rectangle);
    return rectangle;
}

Ref<DisplayObject> QBStyleV1::newBackground(BackgroundParams params) const {
    const auto style =
        resolve(params.style, params.styleSheet, {&StyleSheet::background, "background"}, "newBackground");
    params.style = style;
    auto background = QBStyle::newBackground(params);
    if (background && !style.tiled && !style.image) putCornerOnOrigin(*background);
    return background;
}

Ref<QBParallax> QBStyleV1::newParallax(const ParallaxParams& params) const {
    return make<QBParallax>(
        resolve(params.style, params.styleSheet, {&StyleSheet::parallax, "parallax"}, "newParallax"));
}

Ref<Group> QBStyleV1::newBorder(BorderParams params) const {
    params.style = resolve(params.style, params.styleSheet, {&StyleSheet::border, "border"}, "newBorder");
    return centeredOnce(QBStyle::newBorder(params), {params.x, params.y});
}

Ref<Plate> QBStyleV1::newHeader(HeaderParams params) const {
    if (!params.style) params.style = HeaderStyle{};
    auto style = resolve(params.style, params.styleSheet, {&StyleSheet::header, "header"}, "newHeader");
    style.text = resolveText(style.text, std::exchange(style.shadowText, {}));
    params.style = style;
    return centeredOnce(QBStyle::newHeader(params), {params.x, params.y});
}

Ref<Plate> QBStyleV1::newHolder(HolderParams params) const {
    auto style = resolve(params.style, params.styleSheet, {&StyleSheet::holder, "holder"}, "newHolder");
    style.text = resolveText(style.text, std::exchange(style.shadowText, {}));
    params.style = style;
    auto holder = QBStyle::newHolder(params);
    holder->anchorChildren = false;
    holder->background()->setPosition({});
    return holder;
}

Ref<Box> QBStyleV1::newBox(BoxParams params) const {
    auto style = resolve(params.style, params.styleSheet, {&StyleSheet::box, "box"}, "newBox");
    if (style.background) {
        style.background = resolve(style.background, {}, {&StyleSheet::background, "background"}, "newBackground");
    }
    if (style.border) style.border = resolve(style.border, {}, {&StyleSheet::border, "border"}, "newBorder");
    params.style = style;
    auto box = QBStyle::newBox(params);
    if (box->border()) centeredOnce(box->border(), {});
    return box;
}

Ref<LevelBar> QBStyleV1::newLevelBar(LevelBarParams params) const {
    auto style = resolve(params.style, params.styleSheet, {&StyleSheet::levelBar, "levelBar"}, "newLevelBar");
    style.text = resolveText(style.text, {});
    params.style = style;
    auto bar = QBStyle::newLevelBar(params);

    // This version measures itself while it is blank and empty, and shows its first values afterwards.
    bar->levelTextLabel()->setText("");
    bar->fill()->x = params.minX;
    centeredOnce(bar, {params.x, params.y});
    bar->setLevelString(params.initialLevel);
    bar->setPercentComplete(params.initialPercent);
    return bar;
}

Ref<PageMarker> QBStyleV1::newPageMarker(PageMarkerParams params) const {
    params.style = resolve(params.style, params.styleSheet, {&StyleSheet::pageMarker, "pageMarker"}, "newPageMarker");
    return centeredOnce(QBStyle::newPageMarker(params), {params.x, params.y});
}

}  // namespace qb::old
