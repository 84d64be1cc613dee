/*
 * Builds the whole alert in its constructor and then waits for a button. The ribbon and the
 * buttons are made first because their heights decide how much room the message gets, and the
 * frame is drawn last, once the total height is known. A released button calls close(), which
 * takes the dialogue off the display and then reports the button's number, counted from 1.
 */
#include "engine/desktop/ui/AlertDialog.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/desktop/ui/DialogButton.hpp"
#include "engine/desktop/ui/Look.hpp"
#include "engine/time/Tween.hpp"

namespace engine {
namespace {

constexpr double alertWidth = 272;
constexpr double alertInnerWidth = 228;
constexpr double alertGap = 10;
constexpr Color alertButtonColors[] = {look::sky, look::mango, look::leaf, look::berry};

/// The title on its ribbon, around the origin.
Ref<Group> addRibbon(Group& panel, const std::string& title) {
    auto ribbon = panel.emplace<Group>();
    if (title.empty()) return ribbon;
    // The caption comes before its plate because the plate's height follows from it, and so it
    // must be brought to the front afterwards.
    const auto caption = look::addCaption(*ribbon, title, 21, {alertInnerWidth - 30, 56});
    const Size size{alertInnerWidth, caption->height() + 14};
    look::addGlossyPlate(*ribbon, Bounds::around({}, size), 20, look::strawberry, 3);
    caption->toFront();
    return ribbon;
}

bool fitSideBySide(const std::vector<std::string>& labels) {
    // size() counts bytes, so an accented letter in UTF-8 takes up two or more of the nine.
    return labels.size() == 2 && std::ranges::all_of(labels, [](const auto& label) { return label.size() <= 9; });
}

}  // namespace

AlertDialog::AlertDialog(const Alert& alert, Callback<AlertEvent> onClose) : onClose_(std::move(onClose)) {
    const auto shade = look::addBackdrop(*this);
    const auto panel = emplace<Group>();
    // Added before the other parts so that it lies behind them, though it is filled last.
    const auto frame = panel->emplace<Group>();
    const auto ribbon = addRibbon(*panel, alert.title);
    const auto buttons = addButtons(*panel, alert.buttons);

    // The panel's top edge, on which the ribbon sits, lies at 0.
    const Bounds& screen = viewport().visible;
    // A ribbon lower than 20 still leaves the message starting at 24.
    const double messageTop = std::max(ribbon->height() / 2, alertGap) + 14;
    const double room = screen.height() - ribbon->height() - buttons->height() - 100;
    const auto message = look::addWriting(*panel, alert.message, 17, {alertInnerWidth, room});
    message->y = messageTop + message->height() / 2;
    // Without a message the buttons move up to its place, and the gap of 16 goes too.
    buttons->y = messageTop + (alert.message.empty() ? 0 : message->height() + 16);
    look::addPanel(*frame, {-alertWidth / 2, 0, alertWidth / 2, buttons->y + buttons->height() + 22});

    panel->anchorChildren = true;
    panel->setPosition(screen.center());
    tweenFrom(*this, shade, {.alpha = 0, .time = 150ms});
    tweenFrom(*this, panel, {.xScale = 0.85, .yScale = 0.85, .time = 200ms, .easing = Easing::outBack});
}

Ref<Group> AlertDialog::addButtons(Group& panel, const std::vector<std::string>& labels) {
    auto buttons = panel.emplace<Group>();
    const bool isRow = fitSideBySide(labels);
    const double width = isRow || labels.size() < 2 ? (alertInnerWidth - alertGap) / 2 : alertInnerWidth;
    const Point step = isRow ? Point{width + alertGap, 0} : Point{0, DialogButton::standardHeight + alertGap};
    // In a row the width is (228 - 10) / 2 = 109 and the step 119, which puts the centres at -59.5
    // and 59.5. In a column they lie at 21, 73, 125 and so on.
    const Point first{isRow ? -step.x / 2 : 0, DialogButton::standardHeight / 2};

    // Without a button there would be no way out for a finger.
    if (labels.empty())
        buttons->emplace<DialogButton>("OK", width, look::leaf, [this] { close(0); })->setPosition(first);
    for (int i = 0; i < std::ssize(labels); ++i) {
        const bool isAlone = labels.size() == 1;
        const Color color = isAlone ? look::leaf : alertButtonColors[i % std::size(alertButtonColors)];
        // A lone button is narrow unless its label is long; the colours of several repeat after
        // the fourth.
        const double ownWidth = isAlone && labels[i].size() > 9 ? alertInnerWidth : width;
        buttons->emplace<DialogButton>(labels[i], ownWidth, color, [this, i] { close(i + 1); })
            ->setPosition(first + step * i);
    }
    return buttons;
}

void AlertDialog::close(int index) {
    // A second call does nothing, so onClose_ is called at most once. The dialogue is removed
    // first, so the callback already finds it gone.
    if (isRemoved()) return;
    removeSelf();
    onClose_({index});
}

}  // namespace engine
