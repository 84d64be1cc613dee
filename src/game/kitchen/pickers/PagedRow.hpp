#pragma once

#include <functional>
#include <optional>

#include "game/config/Constants.hpp"

namespace qb {
class ScrollList;
}

namespace mellotop {

struct PagedRowParams {
    std::string style;  ///< Of the list, in the style sheet.
    int numberOfPages = 1;
    /// Builds a page, counted from 1, as it comes near the screen. The row centres it on its contents.
    std::function<Ref<Group>(int page)> buildPage;
    double listX = 0;              ///< Where the focused page lies.
    std::optional<double> arrowX;  ///< How far out the arrows stand; by default at the screen's edges.
    double maskScaleX = 1;
    /// Rows of one name remember between them which page was shown last. Without one a row starts afresh.
    std::string memoryName;
};

/// Pages side by side, around its origin, that a swipe or the two arrows turn with a swish.
class PagedRow : public Group {
public:
    explicit PagedRow(PagedRowParams params);

    ScrollList& tableView() const { return *tableView_; }
    /// The page that had the focus last.
    int currentPage() const { return currentPage_; }

private:
    Ref<DisplayObject> newArrow(const std::string& id, const std::string& style, int direction);
    Ref<Group> newPage(int index);
    void onPageFocused(int index);
    void turnPage(int direction);

    PagedRowParams params_;
    Ref<DisplayObject> nextButton_, prevButton_;
    Ref<ScrollList> tableView_;
    int currentPage_ = 1;
};

}  // namespace mellotop
