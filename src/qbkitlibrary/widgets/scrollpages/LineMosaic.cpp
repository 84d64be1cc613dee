/*
 * Keeps page builders in order, packs them into lines, and tracks the built pages in a map keyed
 * by the builder's address. Inserting, removing and sorting end in layOutFrom, which rewrites the
 * indices and centres that the lookups and window tests rely on. Loading and unloading compare the
 * lines with the content's current position, so the content has to be moved before they are
 * called.
 */
#include "qbkitlibrary/widgets/scrollpages/LineMosaic.hpp"

#include <algorithm>
#include <compare>

namespace qb {

LineMosaic::LineMosaic(GameObject& widget, Group& content, LineMosaicConfig config)
    : widget_(widget), content_(content), config_(std::move(config)) {}

LineMosaic::SearchResult LineMosaic::indexOfBuilder(const PageBuilder& builder) const {
    print("WARNING :: LineMosaic :: indexOfBuilder :: This function is deprecated. Use getBuilderIndex instead");
    return findBuilderInsertPosition(builder);
}

// The stored index is only a hint: a builder that has left the list keeps its old one, so the
// address in that slot has to match as well.
std::optional<int> LineMosaic::getBuilderIndex(const PageBuilder& builder) const {
    const int index = builder.mosaicPageIndex;
    return index >= 1 && index <= numBuilders() && &builderAt(index) == &builder ? std::optional(index) : std::nullopt;
}

void LineMosaic::insertBuilder(Ref<PageBuilder> builder) {
    const int index = findBuilderInsertPosition(*builder).position;
    builders_.insert(builders_.begin() + index - 1, std::move(builder));
    layOutFrom(index);
}

// The page goes first, while the list still holds the builder whose address is its key in the map.
// An index out of range changes nothing.
void LineMosaic::removeBuilder(int index) {
    if (index < 1 || index > numBuilders()) return;
    unloadPageFromBuilder(builderAt(index));
    builders_.erase(builders_.begin() + index - 1);
    layOutFrom(index);
}

void LineMosaic::reorderBuilders() {
    expect(config_.comparator != nullptr, "ERROR : LineMosaic : reorderBuilders - there is no comparator");
    std::ranges::stable_sort(builders_,
                             [this](const auto& a, const auto& b) { return std::is_lt(config_.comparator(*a, *b)); });
    layOutFrom(1);
}

PageBuilders LineMosaic::loadVisiblePages() {
    // Line ends never decrease along the list, so a binary search finds the first line that
    // reaches the window.
    const auto first = std::ranges::partition_point(lines_, [this](const Line& line) { return isBeforeWindow(line); });
    PageBuilders missing;
    for (auto line = first; line != lines_.end() && !isBeyondWindow(*line); ++line) {
        for (int index = line->firstBuilder; index <= line->lastBuilder; ++index) {
            if (!pageOf(builderAt(index))) missing.push_back(builders_[index - 1]);
        }
    }
    for (const auto& builder : missing) loadPageFromBuilder(*builder);
    return missing;
}

// Works on a copy of the loaded builders, because unloading erases from the map. The lookup by
// address comes before the builder is read, so one whose entry has gone meanwhile is skipped.
void LineMosaic::unloadInvisiblePages() {
    for (const PageBuilder* builder : loadedBuilders()) {
        if (pages_.contains(builder) && !isBuilderInBounds(*builder)) unloadPageFromBuilder(*builder);
    }
}

void LineMosaic::reloadBuilder(const PageBuilder& builder) {
    if (!isBuilderInBounds(builder)) return;
    unloadPageFromBuilder(builder);
    loadPageFromBuilder(builder);
}

DisplayObject* LineMosaic::pageOf(const PageBuilder& builder) const {
    const auto found = pages_.find(&builder);
    return found == pages_.end() ? nullptr : found->second.get();
}

std::vector<const PageBuilder*> LineMosaic::loadedBuilders() const {
    std::vector<const PageBuilder*> loaded;
    for (const auto& [builder, page] : pages_) {
        if (page) loaded.push_back(builder);
    }
    std::ranges::sort(loaded, {}, &PageBuilder::mosaicPageIndex);
    return loaded;
}

// Needs a builder that has been laid out: with a line index of 0 the checked access to the lines
// throws.
MosaicPosition LineMosaic::getTargetPositionForBuilder(const PageBuilder& builder) const {
    return {builder.limitedCoord, lineOf(builder).scrollCoord()};
}

Point LineMosaic::pointOf(MosaicPosition position) const {
    return stepAlong(config_.limitedCoord(), position.limitedCoord) +
           stepAlong(config_.scrollableCoord, position.scrollCoord);
}

// Content positions run negative as the list scrolls on, hence the sign change. With lines from 0
// to 100 and 100 to 200, position -100 gives the second line, since a line's end belongs to the
// next one; 20 and -200 give nothing.
std::optional<int> LineMosaic::getBuilderIndexForPosition(double position) const {
    const auto line = std::ranges::upper_bound(lines_, -position, {}, &Line::end);
    return line != lines_.end() && line->start <= -position ? std::optional(line->firstBuilder) : std::nullopt;
}

std::optional<int> LineMosaic::getBuilderIndexForPositionClamped(double position) const {
    if (lines_.empty()) return std::nullopt;
    return position > 0 ? 1 : getBuilderIndexForPosition(position).value_or(lines_.back().firstBuilder);
}

// Binary search, which needs the list sorted by the comparator. Among keys 10, 20, 30, a new 25
// gets position 3, not found; a new 20 gets position 2, found, and would be inserted before the
// one already there.
LineMosaic::SearchResult LineMosaic::findBuilderInsertPosition(const PageBuilder& builder) const {
    if (!config_.comparator) return {numBuilders() + 1, false};
    int low = 1;
    for (int high = numBuilders(); low <= high;) {
        const int middle = (low + high) / 2;
        const std::partial_ordering order = config_.comparator(builderAt(middle), builder);
        if (std::is_eq(order)) return {middle, true};
        if (std::is_lt(order)) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return {low, false};
}

// Lays out again from the line that the change can affect and leaves earlier lines alone. With a
// limit of 100 and three builders 40 wide, the first two share a line with centres 20 and 60, and
// the third opens another with centre 20. If a fourth is then added, one line is kept and the work
// resumes at builder 3.
void LineMosaic::layOutFrom(int index) {
    // A change cannot reach further back than the line of the builder before it, which it may join.
    const int keptLines = index > 1 ? builderAt(index - 1).mosaicLineIndex - 1 : 0;
    lines_.resize(keptLines);
    const int first = lines_.empty() ? 1 : lines_.back().lastBuilder + 1;

    double filled = 0;
    for (int next = first; next <= numBuilders(); ++next) {
        PageBuilder& builder = *builders_[next - 1];
        const double limitedSize = along(config_.limitedCoord(), builder.scrollSize);
        // The first builder always opens a line, as the last kept line is already closed. One that
        // is wider than the limit gets a line to itself.
        if (next == first || filled + limitedSize > config_.maxLimitedSize) {
            lines_.push_back({.start = totalScrollableSize(), .firstBuilder = next});
            filled = 0;
        }
        Line& line = lines_.back();
        line.scrollSize = std::max(line.scrollSize, along(config_.scrollableCoord, builder.scrollSize));
        line.lastBuilder = builder.mosaicPageIndex = next;
        builder.mosaicLineIndex = static_cast<int>(lines_.size());
        builder.limitedCoord = filled + limitedSize / 2;
        filled += limitedSize;
    }
}

// The window includes its borders. With the content at -300 and a minimum of -50, a line ending at
// 240 is at -60 and lies before the window, while one ending at 250 is still inside.
bool LineMosaic::isBeforeWindow(const Line& line) const {
    return line.end() + along(config_.scrollableCoord, content_.position()) < config_.minScrollableSize;
}

bool LineMosaic::isBeyondWindow(const Line& line) const {
    return line.start + along(config_.scrollableCoord, content_.position()) > config_.maxScrollableSize;
}

bool LineMosaic::isBuilderInBounds(const PageBuilder& builder) const {
    return !isBeforeWindow(lineOf(builder)) && !isBeyondWindow(lineOf(builder));
}

void LineMosaic::loadPageFromBuilder(const PageBuilder& builder) {
    const auto page = content_.add(builder.build(builder));
    pages_[&builder] = page;
    page->setPosition(pointOf(getTargetPositionForBuilder(builder)));
    if (auto* gameObject = dynamic_cast<GameObject*>(page.get())) widget_.gameObject_insert(*gameObject);
}

// The page pointer is read before its map entry goes, and the entry goes before the teardown,
// during which pageOf already gives null. A builder without a page passes through harmlessly.
void LineMosaic::unloadPageFromBuilder(const PageBuilder& builder) {
    DisplayObject* page = pageOf(builder);
    pages_.erase(&builder);
    if (auto* gameObject = dynamic_cast<GameObject*>(page)) {
        if (gameObject->gameObject_parent()) gameObject->gameObject_removeSelf();
        gameObject->gameObject_stop();
    }
    if (page) page->removeSelf();
}

}  // namespace qb
