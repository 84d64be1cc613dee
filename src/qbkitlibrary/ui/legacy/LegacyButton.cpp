/*
 * Builds a button from two stacked pictures with a group of labels above them, and a toggle out of
 * several such buttons. A touch that begins on a button takes the stage's focus, and later phases
 * switch the pictures until the touch is over. Callbacks are reached through one function, which
 * chooses between the single event handler and the press and release pair. A selected button swaps
 * the roles of its pictures. The toggle relies on the release callback to hide one button and show
 * the next.
 */
#include "qbkitlibrary/ui/legacy/LegacyButton.hpp"

#include "engine/display/Image.hpp"

namespace qb {
namespace {

Ref<DisplayObject> pictureFrom(const LegacyImageSource& source, std::optional<double> width,
                               std::optional<double> height) {
    Ref<DisplayObject> picture;
    if (const auto* file = std::get_if<std::string>(&source)) {
        // A file is resized only if both dimensions are given; with just one of them it keeps its
        // own size.
        picture = width && height ? newImageRect(*file, {*width, *height}) : newImage(*file);
    } else {
        picture = std::get<Ref<DisplayObject>>(source);
    }
    expect(picture, "ERROR : QBUI : newButton - a button needs both of its images");
    // This also moves an object that the caller supplied, so any position it had is lost.
    picture->setPosition({});
    return picture;
}

// The arrays may be shorter than the toggle or hold empty functions; such a slot is skipped.
void callEntry(const std::vector<std::function<void()>>& callbacks, std::size_t slot) {
    if (slot < callbacks.size() && callbacks[slot]) callbacks[slot]();
}

}  // namespace

// The parameters are moved into their member first, and the pictures are then built from that
// member, so it must stay declared ahead of them. The order of the rest is the drawing order:
// released, pressed, labels.
LegacyButton::LegacyButton(LegacyButtonParams params)
    : params_(std::move(params)),
      released_(add(pictureFrom(params_.defaultSrc, params_.defaultX, params_.defaultY))),
      pressed_(add(pictureFrom(params_.overSrc, params_.overX, params_.overY))),
      labels_(emplace<Group>()) {
    anchorChildren = true;
    setPosition({params_.x, params_.y});
    pressed_->isVisible = false;
    pressed_->alpha = params_.overAlpha.value_or(pressed_->alpha);
    // The factor is multiplied in, because the picture may already carry a scale of its own.
    pressed_->xScale *= params_.overScale;
    pressed_->yScale *= params_.overScale;
    labels_->setPosition({params_.offsetX, params_.offsetY});
    if (params_.text) setText(*params_.text);
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void LegacyButton::setText(const std::string& newText) {
    if (params_.isBitmapFont) {
        // The bitmap label is created once and reused by later calls, whereas system labels are
        // thrown away and rebuilt.
        if (!bitmapText_) bitmapText_ = labels_->emplace<BitmapLabel>(BitmapLabelParams{.fontName = params_.font});
        bitmapText_->setText(newText);
        bitmapText_->setTextScale(params_.fontScale);
        return;
    }
    labels_->removeChildren();
    if (params_.emboss) {
        // The order matters: text(), shadow() and highlight() count back from the last child, so
        // the highlight goes in first, then the shadow, then the text itself.
        addSystemText(newText, {1.5, 1.5}, Color::bytes(255, 255, 255, isLegacyLight(params_.textColor) ? 20 : 140));
        addSystemText(newText, {-1, -1}, legacyShadowFor(params_.textColor));
    }
    addSystemText(newText, {}, params_.textColor);
}

void LegacyButton::setPressed(bool pressed) {
    // The pressed picture shows if exactly one of the two flags is set: pressed but not selected,
    // or selected but not pressed.
    pressed_->isVisible = pressed != isSelected_;
    released_->isVisible = !pressed_->isVisible;
    labels_->alpha = (isSelected_ ? pressed_ : released_)->alpha;
}

void LegacyButton::setSelected(bool selected) {
    isSelected_ = selected;
    setPressed(false);
}

void LegacyButton::addSystemText(const std::string& text, Point shift, Color color) {
    // On a dense screen a size of 20 is drawn at 40 and scaled by 0.5, which keeps the apparent
    // size and gains sharpness.
    const double density = isHighResolution() ? 2 : 1;
    const auto label = labels_->emplace<Label>(
        LabelParams{.label = text, .x = shift.x, .y = shift.y, .font = params_.font, .size = params_.size * density});
    label->setScale(1 / density);
    label->setFillColor(color);
}

bool LegacyButton::onTouch(const TouchEvent& event) {
    if (!isActive) return false;
    if (event.phase == TouchPhase::began) {
        setPressed(true);
        const bool isHandled = tell(LegacyButtonEvent::Phase::press, event);
        // The focus is taken whatever the press callback answered, so the following phases arrive
        // here even if the finger leaves the button.
        stage().setFocus(this, event.id);
        isFocus_ = true;
        return isHandled;
    }
    if (!isFocus_) return false;
    const bool isInside = contentBounds().contains(event.position());
    // Sliding off shows the resting picture and sliding back the pressed one; the end of the touch
    // always restores the resting one.
    setPressed(isInside && !event.isOver());
    if (!event.isOver()) return false;
    // The release is told only if the touch ended inside. A cancelled touch, or one that ended
    // elsewhere, still gives up the focus below but calls nothing.
    const bool isHandled =
        isInside && event.phase == TouchPhase::ended && tell(LegacyButtonEvent::Phase::release, event);
    isFocus_ = false;
    stage().releaseFocus(event.id);
    return isHandled;
}

bool LegacyButton::tell(LegacyButtonEvent::Phase phase, const TouchEvent& event) {
    if (params_.onEvent) {
        const Point within = event.position() - contentBounds().at({0, 0});
        return params_.onEvent({phase, params_.id, isActive, this, within.x, within.y});
    }
    const auto& callback = phase == LegacyButtonEvent::Phase::press ? params_.onPress : params_.onRelease;
    // Without a callback the touch counts as not handled.
    return callback && callback(event);
}

Ref<Group> QBStateButton::newToggle(const ImagePairToggleParams& params) {
    const std::size_t count = params.buttons.size();
    // Surplus pressed pictures are ignored; too few would make the loop below read past their end.
    expect(count > 1 && params.buttonsOver.size() >= count,
           "ERROR : QBStateButton : new - a toggle needs two pairs of images at least");
    const auto toggle = std::make_shared<Group>();
    for (std::size_t slot = 0; slot < count; ++slot) {
        // The callbacks are captured by value, because the lambda outlives the parameters that
        // were passed in.
        const auto onPress = [slot, callbacks = params.onPressArray](const TouchEvent&) {
            callEntry(callbacks, slot);
            return true;
        };
        // The group is captured by reference: it owns the button that stores this lambda, so a
        // shared reference would make a cycle that keeps both alive.
        const auto onRelease = [slot, count, &group = *toggle,
                                callbacks = params.onReleaseArray](const TouchEvent& event) {
            event.target->isVisible = false;
            // Children count from 1. With three buttons, slot 0 shows child 2, and slot 2 wraps to
            // (3 % 3) + 1, which is child 1.
            group.childAt(static_cast<int>((slot + 1) % count) + 1)->isVisible = true;
            callEntry(callbacks, slot);
            return true;
        };
        const auto button = toggle->emplace<LegacyButton>(LegacyButtonParams{.defaultSrc = params.buttons[slot],
                                                                             .overSrc = params.buttonsOver[slot],
                                                                             .onPress = onPress,
                                                                             .onRelease = onRelease});
        // The button is already in the group, so the first one compares 1 with the default; a
        // default of 0 matches none.
        button->isVisible = toggle->numChildren() == params.defaultVisible;
    }
    return stage().add(toggle);
}

}  // namespace qb
