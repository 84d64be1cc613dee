/*
 * Splits a run of items into pages of up to four, laid out left to right by their own widths, and
 * hands them to a paged row.
 */
#include "game/kitchen/plating/RowPicker.hpp"

#include "game/kitchen/pickers/PagedRow.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {

Ref<DisplayObject> newRowPicker(int itemCount, std::function<Ref<DisplayObject>(int)> newItem) {
    constexpr int itemsPerPage = 4;
    constexpr double gap = 10;
    const auto buildPage = [itemCount, newItem = std::move(newItem)](int number) {
        auto page = newGroup();
        double cursor = 0;
        // With 5 items, page 2 runs from 5 to min(8, 5), so it holds one item.
        for (int index = (number - 1) * itemsPerPage + 1; index <= std::min(number * itemsPerPage, itemCount);
             ++index) {
            const auto item = page->add(newItem(index));
            // `cursor` is the left edge of the next item: widths of 40 and 60 give centres at 20
            // and 80.
            item->setPosition({cursor + item->width() / 2, 0});
            cursor += item->width() + gap;
        }
        return page;
    };
    return make<PagedRow>(PagedRowParams{.style = "BasesTableView",
                                         .numberOfPages = (itemCount + itemsPerPage - 1) / itemsPerPage,
                                         .buildPage = buildPage,
                                         .arrowX = screen().screenWidth / 2 - 13});
}

}  // namespace mellotop
