/*
 * Builds a push button from two stacked looks and a label, and swaps which look is visible as a
 * finger goes down, moves and lifts. A press takes the stage focus and stores the touch's id;
 * later phases of that id are reported to the callbacks until letGo clears it. A callback may end
 * this early, so the code reads the focus state again after the press has been reported.
 */
#include "qbkitlibrary/old/widget/Button.hpp"

#include "engine/display/Shapes.hpp"

namespace qb::old::widget {
namespace {

// A look without an overIndex or overFile reuses the default picture, so both states then look
// alike unless their colours differ.
Ref<Image> addButtonPicture(Group& button, const ButtonLook& look, bool pressed) {
    const auto size = sizeOf(look.width, look.height);
    // The sheet is used only with a defaultIndex and a size. Otherwise the look falls back to
    // defaultFile, which must then be set.
    if (look.sheet && look.defaultIndex && size) {
        const int index = pressed ? look.overIndex.value_or(*look.defaultIndex) : *look.defaultIndex;
        auto frame = button.emplace<Image>(look.sheet, index);
        frame->setWidth(size->width);
        frame->setHeight(size->height);
        return frame;
    }
    expect(look.defaultFile.has_value(), "a button made from a sheet needs defaultIndex, width and height");
    return addImage(button, pressed ? look.overFile.value_or(*look.defaultFile) : *look.defaultFile, size,
                    look.baseDir);
}

Ref<DisplayObject> addButtonLook(Group& button, const ButtonLook& look, bool pressed) {
    const auto& color = pressed ? look.overColor : look.defaultColor;
    if (look.sheet || look.defaultFile) {
        const auto picture = addButtonPicture(button, look, pressed);
        if (color) picture->setFillColor(*color);
        return picture;
    }
    const Size size{look.width.value_or(124), look.height.value_or(42)};
    const auto plate = button.emplace<Rect>(Point{}, size, look.cornerRadius.value_or(8));
    // Without a colour of its own the plate is white when released and about half grey (128 / 255)
    // when pressed.
    plate->setFillColor(color.value_or(Color::gray(pressed ? 128.0 / 255 : 1)));
    plate->strokeColor = look.strokeColor.value_or(Color::gray(0));
    plate->strokeWidth = look.strokeWidth.value_or(1);
    return plate;
}

}  // namespace

Button::Button(const ButtonOptions& options)
    : Widget(options.id, {}),
      onPress(options.onPress),
      onDrag(options.onDrag),
      onRelease(options.onRelease),
      onReleaseOutside(options.onReleaseOutside),
      onEvent(options.onEvent),
      labelColor(options.look.labelColor.value_or(LabelColors{})),
      default_(addButtonLook(*this, options.look, false)),
      over_(addButtonLook(*this, options.look, true)),
      labelOffset_{options.look.xOffset.value_or(0), options.look.yOffset.value_or(0)} {
    // Made after both looks, so that the text lies above them.
    label_ = emplace<Label>(TextParams{.text = options.label,
                                       .x = labelOffset_.x,
                                       .y = labelOffset_.y,
                                       .width = options.labelWidth,
                                       .height = options.labelHeight,
                                       .font = options.look.font.value_or(""),
                                       .fontSize = options.look.fontSize.value_or(14),
                                       .embossed = options.look.emboss.value_or(false)});
    showPressed(false);
    anchorChildren = true;
    // Turns the top-left corner from the options into a centre: left 10 and a width of 124 give x
    // = 72.
    setPosition({options.left + width() / 2, options.top + height() / 2});
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& touch) { return onButtonTouch(touch); });
}

void Button::setLabel(const std::string& text) {
    label_->setText(text);
    label_->setPosition(labelOffset_);
}

// ScrollView::takeFocus also calls this to take a touch over. Once touch_ is empty, onButtonTouch
// ignores what is left of that touch.
void Button::letGo() {
    showPressed(false);
    stage().releaseFocus(*this);
    touch_.reset();
}

bool Button::onButtonTouch(const TouchEvent& touch) {
    using enum ButtonEvent::Phase;
    if (touch.phase == TouchPhase::began) {
        stage().setFocus(this, touch.id);
        // Stored before the callback runs, so that a letGo from inside it has a touch to drop.
        touch_ = touch.id;
        const bool handled = report(press, onPress, touch);
        // The callback may have handed the touch to a scroll view.
        showPressed(isFocus());
        return handled;
    }
    // An empty touch_ equals no id, so this also turns away phases that arrive after letGo.
    if (touch_ != touch.id) return false;

    const bool inside = contentBounds().contains(touch.position());
    if (!touch.isOver()) {
        // Leaving the button only changes the look. The focus stays, so sliding back in shows it
        // pressed again.
        showPressed(inside);
        return report(moved, onDrag, touch);
    }
    showPressed(false);
    // The button holds the touch until its callback has heard the end.
    const bool handled = inside ? report(release, onRelease, touch) : report(releaseOutside, onReleaseOutside, touch);
    letGo();
    return handled;
}

bool Button::report(ButtonEvent::Phase phase, const ButtonCallback& callback, const TouchEvent& touch) {
    // A copy, since a callback may replace itself.
    const ButtonCallback listener = onEvent ? onEvent : callback;
    // Without a listener the touch counts as handled; otherwise the listener's answer decides.
    return !listener || listener({phase, this, touch});
}

void Button::showPressed(bool pressed) {
    default_->isVisible = !pressed;
    over_->isVisible = pressed;
    label_->setTextColor(pressed ? labelColor.over : labelColor.normal);
}

}  // namespace qb::old::widget
