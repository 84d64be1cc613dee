/*
 * Builds a bar of tabs and keeps its selection. A press on a tab runs `Tab::onSelection`, which
 * has the parent bar deselect its tabs, selects the pressed one and then calls its `onPress`.
 * `pressButton` takes the same path from code, or changes just the look if the listener is not to
 * be invoked. `setSelected` is where a tab's look changes, by showing and hiding objects that the
 * constructor made once.
 */
#include "qbkitlibrary/old/widget/TabBar.hpp"

#include <cmath>

#include "engine/display/shapes/Rect.hpp"

namespace qb::old::widget {

Tab::Tab(const TabOptions& options, int number, Size area)
    : id(options.id.value_or(std::to_string(number))),
      onPress(options.onPress),
      labelColor_(options.labelColor),
      hideOverlay_(options.disableOverlay) {
    const auto plate = emplace<Rect>(Bounds{0, 0, area.width, area.height}, options.cornerRadius);
    plate->setFillColor(Color::bytes(255, 255, 255, 25));
    plate->strokeColor = Color::bytes(0, 0, 0, 75);
    plate->strokeWidth = 1;
    // The plate is hidden while the tab is not selected, yet the tab must still take touches
    // there.
    plate->isHitTestable = true;
    overlay_ = plate;

    // With a label the icon moves up to make room: by 7 points at the default font size of 10. The
    // label's top then lies half an icon's height below the icon's centre, right at its lower
    // edge.
    const Point iconCenter = plate->position() - Point{0, options.label.empty() ? 0 : options.size - 3};
    const auto addIcon = [&](const std::string& file) -> Ref<DisplayObject> {
        if (file.empty()) return nullptr;
        const auto icon = addImage(*this, file, Size{options.width, options.height}, options.baseDir);
        icon->setPosition(iconCenter);
        return icon;
    };
    up_ = addIcon(options.up);
    // Without a picture of its own the selected state gets a second image of `up`, since
    // `setSelected` shows one icon and hides the other. With neither picture both stay null.
    down_ = addIcon(options.down.empty() ? options.up : options.down);

    if (!options.label.empty()) {
        label_ = emplace<Text>(TextParams{.text = options.label, .font = options.font, .fontSize = options.size});
        place(*label_, ReferencePoint::topCenter, iconCenter + Point{0, options.height / 2});
    }
    // Comes last, as it writes to the plate, the icons and the label. It does not call `onPress`.
    setSelected(options.selected);
}

void Tab::setSelected(bool selected) {
    selected_ = selected;
    overlay_->isVisible = selected && !hideOverlay_;
    if (up_) up_->isVisible = !selected;
    if (down_) down_->isVisible = selected;
    if (label_) label_->setFillColor(selected ? Color::gray(1) : labelColor_);
}

void Tab::onSelection() {
    // A tab whose parent is not a `TabBar` just selects itself.
    if (auto* bar = dynamic_cast<TabBar*>(parent())) bar->deselectAll();
    setSelected(true);
    // The look is already up to date when the callback runs. A copy is called, so the callback may
    // replace `onPress`.
    if (const auto press = onPress) press(*this);
}

TabBar::TabBar(const TabBarOptions& options) : Widget(options.id, {options.left, options.top}) {
    const Size size{options.look.width.value_or(contentSize.width), options.look.height.value_or(50)};
    addBackground(options, size);
    // `addTabs` divides by the number of buttons, so an empty list must not reach it.
    if (!options.buttons.empty()) addTabs(options, size);
    swallowTouches(*this);
}

void TabBar::deselectAll() {
    for (const auto& tab : tabs_) tab->setSelected(false);
}

void TabBar::pressButton(int index, bool invokeListener) {
    deselectAll();
    if (index < 1 || index > std::ssize(tabs_))
        return print("WARNING: Specified tab button '{}' does not exist.", index);

    Tab& tab = *tabs_[static_cast<std::size_t>(index - 1)];
    // `onSelection` deselects the tabs once more, which changes nothing here.
    if (invokeListener) return tab.onSelection();
    tab.setSelected(true);
}

// The first that applies wins: two fills, a gradient, a picture, then a dark default. A picture
// returns early and so gets no lower half, while a gradient may have `bottomFill` laid over it.
void TabBar::addBackground(const TabBarOptions& options, Size size) {
    const TabBarLook& look = options.look;
    const Bounds whole{0, 0, size.width, size.height};
    std::optional<Color> lowerHalf = look.bottomFill;
    if (look.topFill && look.bottomFill) {
        emplace<Rect>(Bounds{0, 0, size.width, size.height / 2})->setFillColor(*look.topFill);
    } else if (look.gradient) {
        emplace<Rect>(whole)->setGradient(*look.gradient);
    } else if (look.background) {
        return addImage(*this, *look.background, size, options.baseDir)->setPosition(whole.center());
    } else {
        emplace<Rect>(whole)->setGradient({Color::bytes(39, 39, 39), Color::gray(0)});
        lowerHalf = Color::gray(0);
    }
    if (lowerHalf) emplace<Rect>(Bounds{0, size.height / 2, size.width, size.height})->setFillColor(*lowerHalf);
}

void TabBar::addTabs(const TabBarOptions& options, Size size) {
    constexpr double margin = 4;
    const auto count = static_cast<double>(options.buttons.size());
    // Five tabs in a bar 320 wide get 320 / 5 - 4 = 60 each. They stand side by side without gaps,
    // and the 20 points left over are split between the two ends, so the first tab starts at 10.
    const Size area{std::min(std::floor(size.width / count - margin), options.maxTabWidth), size.height - margin};
    int number = 0;
    for (const TabOptions& button : options.buttons) {
        // Must be worked out before `++number` below: the position counts from 0, the tab's number
        // from 1.
        const Point corner{(size.width - count * area.width) / 2 + number * area.width, margin / 2};
        const auto tab = tabs_.emplace_back(emplace<Tab>(button, ++number, area));
        tab->setPosition(corner);
        // Captures a plain reference, because a `Ref` held by the tab's own listener would keep
        // the tab alive.
        tab->addEventListener<TouchEvent>(*this, [&selected = *tab](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began) selected.onSelection();
            return true;
        });
    }
}

}  // namespace qb::old::widget
