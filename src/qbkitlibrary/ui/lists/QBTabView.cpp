/*
 * Builds a strip of tabs beside a content area and swaps the page whenever another tab is chosen.
 * The constructor and a tap both go through setContentIndex, which asks the content callback for a
 * page before it touches anything, so tabs and content change together. content_ remembers the
 * page that shows and lets the old one be taken out before the next goes in.
 */
#include "qbkitlibrary/ui/lists/QBTabView.hpp"

#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace qb {
namespace {

ButtonParams tabState(ButtonParams params, bool isSelected, const StyleRef<ButtonStyle>& style,
                      const std::string& label) {
    params.state = isSelected;
    if (style) params.style = style;
    if (!label.empty()) params.label = label;
    return params;
}

}  // namespace

QBTabView::QBTabView(const TabViewParams& params)
    : contentCallback_(params.contentCallback),
      callbacks_(params.callbacks),
      ignoreReferencePoint_(params.ignoreReferencePoint) {
    const auto& area = params.contentViewParams;
    const auto& strip = params.buttonViewParams;
    contentView_ = addArea({area.x, area.y}, area.zIndex, area.backgroundImage);
    buttonView_ = addArea({strip.x, strip.y}, strip.zIndex, strip.backgroundImage);

    Point next;
    for (int index = 1; const TabDescription& description : params.buttons) {
        const auto tab = buttonView_->add(newTab(description, index, index == params.initialContentIndex));
        tab->setAnchor(ReferencePoint::topLeft);
        tab->setPosition(next);
        // The offset counts on both axes, the tab's own length only along the strip: horizontal
        // tabs 80 wide with an offset of (5, 0) land at x = 0, 85 and 170.
        next = next + params.buttonOffset +
               stepAlong(strip.orientation, along(strip.orientation, tab->localBounds().size()));
        buttons_.push_back(tab);
        ++index;
    }
    // Has to come after the loop, because selecting a tab walks buttons_. The onInsert handler can
    // therefore run before the constructor returns.
    setContentIndex(params.initialContentIndex);
}

void QBTabView::setContentIndex(int index) {
    const auto page = contentCallback_ ? contentCallback_(index) : nullptr;
    // A refused page leaves the selected tab and the current content as they were.
    if (!page) return;
    deselectAllButtons(index);
    insertTabViewContent(page);
}

void QBTabView::deselectAllButtons(int selectedIndex) {
    for (int index = 1; const auto& tab : buttons_) {
        // Tabs count from 1, so the default argument of 0 matches none and deselects them all.
        const bool isSelected = index++ == selectedIndex;
        tab->setState(isSelected);
        if (isSelected) tab->toFront();
    }
}

void QBTabView::insertTabViewContent(const Ref<DisplayObject>& page) {
    removeTabViewContent();
    if (!ignoreReferencePoint_) page->setAnchor(ReferencePoint::topLeft);
    page->setPosition({});
    content_ = contentView_->add(page);
    callbacks_.onInsert(*this, *page);
}

void QBTabView::removeTabViewContent() {
    if (!content_) return;
    // The handler runs while the page is still in the content view and getContent() still returns
    // it.
    callbacks_.onRemove(*this, *content_);
    removeAndReset(content_);
}

Ref<Group> QBTabView::addArea(Point position, int zIndex, const ImageReference& background) {
    auto area = std::make_shared<Group>();
    area->setPosition(position);
    insert(zIndex, area);
    if (background) {
        const auto picture = area->add(QBStyle::newPicture(background));
        picture->setAnchor(ReferencePoint::topLeft);
        picture->setPosition({});
    }
    return area;
}

Ref<StateButton> QBTabView::newTab(const TabDescription& tab, int index, bool isSelected) {
    ButtonParams waiting = tabState(tab.defaultParams, false, tab.defaultStyle, tab.label);
    // Only the waiting state gets this handler, in place of any that defaultParams brought; the
    // selected state keeps what selectedParams holds.
    waiting.onRelease = [this, index, sound = tab.sound] {
        if (sound) qbAudio().playSound(sound);
        setContentIndex(index);
    };
    return QBStyle::newStateButton(
        {.states = {waiting, tabState(tab.selectedParams, true, tab.selectedStyle, tab.label)},
         .initialState = isSelected});
}

}  // namespace qb
