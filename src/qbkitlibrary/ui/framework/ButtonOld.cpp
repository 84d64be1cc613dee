/*
 * Builds a button from two faces, one for each state of the press, of which `showLayer` shows one
 * at a time. What is the same in both states goes into `overlay_`, which `showLayer` leaves alone;
 * what differs goes into `pressed_` and `released_`. The constructor fills these groups first,
 * since the touch area is by default measured from the pressed one.
 */
#include "qbkitlibrary/ui/framework/ButtonOld.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {

ButtonBaseOld::ButtonBaseOld(const Params& params) {
    const ButtonStyle& style = params.style;
    const auto newFace = [&](const std::optional<FrameName>& name) {
        return QBStyle::newImage({style.sheet, name.value_or(""), style.width, style.height});
    };
    released_->insert(newFace(style.defaultImage));
    pressed_->insert(newFace(style.overImage));
    addExtraContent(params.extraContent);
    addLabels(style, params.label);
    showLayer(false);

    onEvent = params.onEvent;
    // Extra content and a label in the pressed layer count towards the default size, as they are
    // in it by now.
    config.width = params.width.value_or(pressed_->contentWidth());
    config.height = params.height.value_or(pressed_->contentHeight());
    // An effect that is given replaces the change of layers altogether.
    config.graphics.pressed = params.pressEffect ? params.pressEffect : [this] { showLayer(true); };
    config.graphics.released = params.releaseEffect ? params.releaseEffect : [this] { showLayer(false); };
    // `onRelease` wins over `onReleaseInBounds`; given both, the second is not heard.
    config.action = {.onPress = params.onPress,
                     .onCrossToInBounds = params.onCrossToInBounds,
                     .onCrossToOutBounds = params.onCrossToOutBounds,
                     .onReleaseInBounds = params.onRelease ? params.onRelease : params.onReleaseInBounds,
                     .onReleaseOutBounds = params.onReleaseOutBounds,
                     .onEvent = [this](Group& button, const TouchEvent& event) {
                         // Calls this base's own listener, even when `button` is a multi-state
                         // button around it.
                         onEvent(button, event);
                         return true;
                     }};
}

void ButtonBaseOld::setLabel(const std::string& label) {
    for (const auto& each : labels_) each->setText(label);
}

void ButtonBaseOld::addExtraContent(const ExtraContent& extra) {
    const auto addTo = [](Group& layer, const ButtonExtra& content) {
        if (content.group) layer.add(content.group)->setPosition({content.xOffset, content.yOffset});
    };
    addTo(*pressed_, extra.over);
    // With extra content for the press, the normal one is hidden while the button is pressed;
    // without it, the normal one stays in both states.
    addTo(extra.over.group ? *released_ : *overlay_, extra.normal);
}

void ButtonBaseOld::addLabels(const ButtonStyle& style, const std::string& text) {
    const ByPress<Color> color = style.labelColor.value_or(ByPress<Color>{Color::gray(0)});
    const auto addTo = [&](Group& layer, bool isPressed) {
        const TextStyle look{style.font.value_or(""), style.fontSize.value_or(12), color.when(isPressed)};
        labels_.push_back(layer.add(QBStyle::newText({.style = look,
                                                      .label = text,
                                                      .x = style.labelOffset(isPressed).x,
                                                      .y = style.labelOffset(isPressed).y,
                                                      .width = style.labelWidth.value_or(0),
                                                      .align = style.labelAlign.value_or(TextAlign::left)})));
    };
    // One colour needs one label, shared by both states at the offset of the released one. A
    // colour for the press needs a second label in `pressed_`, with its own offset.
    addTo(color.over ? *released_ : *overlay_, false);
    if (color.over) addTo(*pressed_, true);
}

void ButtonBaseOld::showLayer(bool isPressed) {
    pressed_->isVisible = isPressed;
    released_->isVisible = !isPressed;
}

}  // namespace qb
