/*
 * Shows pages in a table view, each page being one list item, with an arrow on either side. Taps
 * and arrows only ask the list to focus a page; the focus event that comes back is what updates
 * the current page, the arrows, the sound and the remembered page. Swipes therefore end in the
 * same handler, `onPageFocused`.
 */
#include "game/kitchen/pickers/PagedRow.hpp"

#include <map>

#include "engine/display/Mask.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/lists/StyleLists.hpp"

namespace mellotop {
namespace {

struct PagesShownLast {
    std::map<std::string, int> byMemoryName;
};

}  // namespace

PagedRow::PagedRow(PagedRowParams params) : params_(std::move(params)) {
    if (!params_.memoryName.empty()) {
        // `try_emplace` keeps a page already remembered under this name and enters 1 for a new
        // name.
        currentPage_ = require<PagesShownLast>().byMemoryName.try_emplace(params_.memoryName, 1).first->second;
    }
    // The list focuses its first page while it is being built, and that shows or hides the arrows.
    nextButton_ = add(newArrow("btNext", "tableViewNextButton", 1));
    prevButton_ = add(newArrow("btPrev", "tableViewPrevButton", -1));
    tableView_ = QBStyle::newTableView({.style = params_.style,
                                        .x = params_.listX,
                                        .y = 0,
                                        .numItems = params_.numberOfPages,
                                        .itemCallback = [this](int index) { return newPage(index); }});
    insert(1, tableView_);
    tableView_->mask = newMask(generalResourcesFolder + "mask_ingredientselect.png");
    tableView_->maskX = tableView_->maskY = 0;
    tableView_->maskScaleX = params_.maskScaleX;
}

Ref<DisplayObject> PagedRow::newArrow(const std::string& id, const std::string& style, int direction) {
    const auto turn = [this, direction] { turnPage(direction); };
    const auto arrow = QBStyle::newButton({.id = id, .style = style, .onRelease = turn});
    // The direction's sign mirrors the two arrows. By default, on a screen 320 wide, an arrow 20
    // wide stands 150 from the centre, its outer edge on the screen's edge.
    arrow->x = direction * params_.arrowX.value_or((screen().screenWidth - arrow->width()) / 2);
    return arrow;
}

Ref<Group> PagedRow::newPage(int index) {
    Ref<Group> page = params_.buildPage(index);
    page->anchorChildren = true;
    page->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended) tableView_->focusOnItem(*event.target);
    });
    page->addEventListener<FocusEvent>(*this, [this](const FocusEvent& event) {
        if (event.phase == FocusEvent::Phase::got) onPageFocused(event.index);
    });
    return page;
}

void PagedRow::onPageFocused(int index) {
    // Of three pages, the first hides the previous arrow and the last hides the next one; a single
    // page hides both.
    nextButton_->isVisible = index < params_.numberOfPages;
    prevButton_->isVisible = index > 1;
    // The swish plays only when the page really changes, so focusing the current page again is
    // silent.
    if (std::exchange(currentPage_, index) != index) qbAudio().playSound(sounds::kSFXSwipe);
    if (!params_.memoryName.empty()) require<PagesShownLast>().byMemoryName[params_.memoryName] = index;
}

void PagedRow::turnPage(int direction) {
    // No page has the focus while another finger drags the list.
    if (!tableView_->getFocusedItem()) return;
    // The clamp turns a step past either end into a focus on the end page.
    tableView_->focusOnItem(std::clamp(currentPage_ + direction, 1, params_.numberOfPages), ScrollList::focusTime);
}

}  // namespace mellotop
