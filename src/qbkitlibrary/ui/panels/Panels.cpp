/*
 * Builds headers, holders and boxes from their styles. Headers and holders take the same path:
 * resolve the style, make the background, collect the label's settings with plateLabel and join
 * both in a Plate through newPlate. A box has no label; its constructor lays a background inside
 * the insets and may add a border around the full size. Each object is built around its own origin
 * and then moved to the caller's position.
 */
#include "qbkitlibrary/ui/panels/Panels.hpp"

#include "qbkitlibrary/ui/images/Backgrounds.hpp"
#include "qbkitlibrary/ui/images/Border.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/images/TiledImage.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

// What headers and holders say alike about their label.
StyleTextParams plateLabel(const auto& style, const std::string& text, TextAlign align) {
    // The template reads only fields that both styles name alike. The alignment is a parameter
    // because a header calls it textAlign and a holder align.
    return {.style = style.text,
            .label = text,
            .x = style.xOffset,
            .y = style.yOffset,
            .width = style.textWidth,
            .height = style.textHeight,
            .align = align,
            .shadowStyle = style.shadowText,
            .shadowOffset = style.shadowOffset};
}

Ref<Plate> newPlate(const Ref<DisplayObject>& background, const StyleTextParams& label, Point position) {
    // Off the stage, it is not left behind should the label fail.
    background->detach();
    // The label's offsets count from the background's centre, so both are joined around the origin
    // before the plate is moved.
    auto plate = make<Plate>(background, QBStyle::newText(label));
    plate->setPosition(position);
    return plate;
}

}  // namespace

// The background is added first so that the label is drawn over it.
Plate::Plate(Ref<DisplayObject> background, Ref<Label> label)
    : background_(add(std::move(background))), label_(add(std::move(label))) {
    anchorChildren = true;
}

Box::Box(const BoxStyle& style, Size size) {
    const Inset& inset = style.inset;
    // A background style wins; otherwise the colour alone is wrapped in a style. A width of 100
    // with insets of 10 left and 30 right leaves 60.
    background_ =
        QBStyle::newBackground({.style = style.background ? style.background : BackgroundStyle{.color = style.color},
                                .width = size.width - inset.left - inset.right,
                                .height = size.height - inset.top - inset.bottom});
    // Stops a style with neither before the missing background is added and positioned.
    expect(background_, "ERROR : QBStyle : newBox - the style gives neither a background nor a color");
    // Unequal insets shift the centre: 10 left and 30 right give -10, so a background 60 wide
    // spans -40 to 20 in a box from -50 to 50.
    add(background_)->setPosition({(inset.left - inset.right) / 2, (inset.top - inset.bottom) / 2});
    // The border takes the full size, without the insets, and is added last to lie on top.
    if (style.border) {
        border_ = add(
            QBStyle::newBorder({.style = style.border, .x = 0, .y = 0, .width = size.width, .height = size.height}));
    }
}

Ref<Plate> QBStyle::newHeader(const HeaderParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::header, "header"}, "newHeader");
    const auto background = explainingFailure(
        "ERROR : QBStyle : newHeader - Cant find header background image", [&]() -> Ref<DisplayObject> {
            // An untiled picture ignores the width and height of both the caller and the style. A
            // tiled one takes each from the caller if set, else from the style.
            if (!style.tiled) return newPicture(style.image);
            return newTiledImage(
                {style.image, params.width.value_or(style.width), params.height.value_or(style.height), *style.tiled});
        });
    return newPlate(background, plateLabel(style, params.label, style.textAlign), {params.x, params.y});
}

Ref<Plate> QBStyle::newHolder(const HolderParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::holder, "holder"}, "newHolder");
    const auto background = explainingFailure("ERROR : QBStyle : newHolder - Cant find holder background",
                                              [&] { return newPicture(style.image); });
    StyleTextParams label = plateLabel(style, params.label, style.align);
    // Only holders set the label's anchoring from their style; a header leaves these fields at
    // their defaults.
    label.referencePoint = style.referencePoint;
    label.anchorX = style.anchorX;
    label.anchorY = style.anchorY;
    return newPlate(background, label, {params.x, params.y});
}

Ref<Box> QBStyle::newBox(const BoxParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::box, "box"}, "newBox");
    auto box = make<Box>(style, Size{params.width, params.height});
    box->setPosition({params.x, params.y});
    return box;
}

}  // namespace qb
