/*
 * Puts a push button together: it completes the style from the theme, builds the face, lays the
 * label and any extra content on it and listens for touches. A change of look goes through
 * `setState`, which passes it on to the face, the label and the extra content. The label is placed
 * once against the face, and later a new text shifts it sideways only. A style that yields neither
 * a face nor a text leaves an empty group without a label or a listener, so code that uses either
 * has to allow for null.
 */
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"

namespace qb {
namespace {

template <class Value>
void fallBackOn(std::optional<Value>& own, const std::optional<Value>& other) {
    if (!own) own = other;
}

// Piece by piece and state by state, so that a style's released slices and a theme's pressed ones make one look.
void fallBackOn(std::optional<NineSlice>& own, const std::optional<NineSlice>& other) {
    // With one side missing there is nothing to mix, and the other is taken whole; with both
    // missing the result stays empty.
    if (!own || !other) return void(own = own ? own : other);
    for (std::size_t piece = 0; piece < own->size(); ++piece) {
        ByPress<FrameName>& slice = (*own)[piece];
        if (slice.normal == FrameName{}) slice.normal = (*other)[piece].normal;
        fallBackOn(slice.over, (*other)[piece].over);
    }
}

void applyTheme(ButtonStyle& style, const ButtonTheme& theme) {
    const ButtonStyle& defaults = theme.defaults;
    // A button made from files does not take the theme's size, which would stretch its pictures.
    if (style.defaultFile.empty() && style.overFile.empty()) {
        fallBackOn(style.width, defaults.width);
        fallBackOn(style.height, defaults.height);
    }
    fallBackOn(style.font, defaults.font);
    fallBackOn(style.fontSize, defaults.fontSize);
    fallBackOn(style.defaultImage, defaults.defaultImage);
    fallBackOn(style.overImage, defaults.overImage);
    fallBackOn(style.nineSlice, defaults.nineSlice);
    // The frames have fallen back already, so a default frame from the style or from the theme
    // keeps the theme's sheet out.
    if (!style.sheet && !style.defaultImage) style.sheet = defaults.sheet;
    if (!theme.isSeven) return;
    fallBackOn(style.labelColor, defaults.labelColor);
    // These come after the theme's own font and size, and so serve only where both are silent.
    fallBackOn(style.font, {"HelveticaNeue-Light"});
    fallBackOn(style.fontSize, {17});
}

}  // namespace

PushButton::PushButton(PushButtonParams params) : params_(std::move(params)) {
    anchorChildren = true;
    ButtonStyle& style = params_.style;
    if (const auto* theme = findModule<ButtonTheme>()) applyTheme(style, *theme);
    // Comes after the theme, whose colours would otherwise find the place taken. From here on
    // `labelColor` has a value, which `setState` relies on.
    fallBackOn(style.labelColor, {{Color::gray(0), Color::gray(1)}});

    face_ = newButtonFace(*this, style);
    if (face_ || style.textOnly) {
        // The order matters: the label is added after the face, the state sets the scale that its
        // placing reads, and extra content without a face is placed by the label's position.
        addLabel();
        setState(false);
        if (face_) placeLabel();
        addExtraContent();
        addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            manageButtonTouch({event});
            // Answers true even when the button is disabled, so the touch goes no further.
            return true;
        });
    }
    // Comes last, since the size depends on the children. With `left` 10, `top` 20 and a size of
    // 150 by 50 the centre is 85, 45.
    setPosition(params_.center.value_or(Point{params_.left + width() / 2, params_.top + height() / 2}));
}

PushButton::~PushButton() = default;

void PushButton::setLabel(std::string text) {
    params_.label = std::move(text);
    if (!label_) return;
    label_->setText(params_.label);
    // Another text has another width, which shifts the centre of a label aligned left or right;
    // the height at which it lies is kept.
    if (face_) label_->x = labelPlace().x;
}

void PushButton::setFillColor(Color color) {
    Colorable::setFillColor(color);
    if (face_) {
        face_->setFillColor(color);
    } else if (label_) {
        label_->setFillColor(color);
    }
}

void PushButton::setStrokeColor(Color color) {
    if (face_) face_->setStrokeColor(color);
}

void PushButton::addLabel() {
    const ButtonStyle& style = params_.style;
    label_ = emplace<Label>(LabelParams{.label = params_.label,
                                        .width = style.labelWidth.value_or(0),
                                        .height = style.labelHeight.value_or(0),
                                        .font = style.font.value_or(""),
                                        .size = style.fontSize.value_or(14),
                                        .align = style.labelAlign.value_or(TextAlign::center),
                                        .embossed = style.emboss});
}

void PushButton::addExtraContent() {
    const ExtraContent& extra = params_.extraContent;
    // An `over` without a `normal` is not shown at all.
    if (!extra.normal.group) return;
    const auto holder = std::make_shared<Group>();
    holder->setPosition(face_ ? face_->extraOrigin() : label_->position());
    // The pressed content is added first and so lies beneath the normal one.
    for (const ButtonExtra& each : {extra.over, extra.normal}) {
        if (each.group) holder->add(each.group)->setPosition({each.xOffset, each.yOffset});
    }
    // Positions count from 1, so one more than the number of children is the top.
    insert(extra.zIndex.value_or(numChildren() + 1), holder);
}

// Needs the label, so it may run only once `addLabel` has.
void PushButton::setState(bool isPressed) {
    isPressed_ = isPressed;
    if (face_) face_->show(isPressed);
    label_->setFillColor(params_.style.labelColor->when(isPressed));
    label_->xScale = params_.style.labelScale.when(isPressed).x;
    label_->yScale = params_.style.labelScale.when(isPressed).y;
    // A text alone keeps its top-left corner on the origin, whatever its size; a label stays where it was placed.
    if (!face_) label_->setPosition({label_->width() / 2, label_->height() / 2});
    // With `normal` alone nothing is switched and it stays in view. The flags are set on the
    // caller's own groups, which works even before they are added to the button.
    if (const ExtraContent& extra = params_.extraContent; extra.normal.group && extra.over.group) {
        extra.normal.group->isVisible = !isPressed;
        extra.over.group->isVisible = isPressed;
    }
}

void PushButton::placeLabel() { label_->setPosition(labelPlace()); }

Point PushButton::labelPlace() const {
    const ButtonStyle& style = params_.style;
    // The label is centred on its position and its width leaves out the scale, so the scale is
    // applied here.
    const double halfWidth = label_->width() * label_->xScale / 2;
    Point place = face_->labelCenter();
    // In a room from 10 to 140 a label 60 wide lies at 40 when aligned left and at 110 when
    // aligned right; otherwise it keeps the face's centre.
    if (style.labelAlign == TextAlign::left) place.x = face_->labelRoom().xMin + halfWidth;
    if (style.labelAlign == TextAlign::right) place.x = face_->labelRoom().xMax - halfWidth;
    return place + Point{style.labelXOffset, style.labelYOffset};
}

}  // namespace qb
