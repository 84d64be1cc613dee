#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

/// Stands for one page, which exists only while it is near the window. Derive from it to carry more.
struct PageBuilder {
    Size scrollSize;
    std::function<Ref<DisplayObject>(const PageBuilder&)> build;

    // Written by the model at every layout; indices count from 1.
    int mosaicPageIndex = 0;
    int mosaicLineIndex = 0;
    double limitedCoord = 0;  ///< The page's centre, from the start of its line.
};

using PageBuilders = std::vector<Ref<PageBuilder>>;

struct LineMosaicConfig {
    /// Lines are stacked along this axis, and filled along the other, the limited one.
    Axis scrollableCoord = Axis::vertical;
    double maxLimitedSize = 0;  ///< What the pages of one line may measure together.
    /// The two ends of the load window, in the widget's coordinates.
    double maxScrollableSize = 0;
    double minScrollableSize = 0;
    /// How an element of the list stands to the builder being placed; without it, new builders go last.
    std::function<std::partial_ordering(const PageBuilder& element, const PageBuilder& placed)> comparator;

    Axis limitedCoord() const { return scrollableCoord == Axis::vertical ? Axis::horizontal : Axis::vertical; }
};

/// A place in the content, by its two axes.
struct MosaicPosition {
    double limitedCoord = 0;
    double scrollCoord = 0;

    bool operator==(const MosaicPosition&) const = default;
};

/// Keeps page builders in order, lays them out in lines, and builds the pages of the lines in the load window.
/// Appending, loading, unloading and finding a position never walk the whole list. Indices count from 1.
class LineMosaic {
public:
    struct Line {
        double start = 0;
        double scrollSize = 0;  ///< That of its largest builder.
        int firstBuilder = 0;
        int lastBuilder = 0;

        double scrollCoord() const { return start + scrollSize / 2; }
        double end() const { return start + scrollSize; }
    };

    struct SearchResult {
        int position = 1;
        bool found = false;
    };

    /// Pages go into `content`, and those that are game objects follow `widget`.
    LineMosaic(GameObject& widget, Group& content, LineMosaicConfig config);

    const LineMosaicConfig& config() const { return config_; }
    Group& content() const { return content_; }
    const PageBuilders& builders() const { return builders_; }
    int numBuilders() const { return static_cast<int>(builders_.size()); }
    const PageBuilder& builderAt(int index) const { return *builders_.at(index - 1); }
    const std::vector<Line>& lines() const { return lines_; }
    double totalScrollableSize() const { return lines_.empty() ? 0 : lines_.back().end(); }

    /// Where the builder would be inserted. Deprecated: see `getBuilderIndex`.
    SearchResult indexOfBuilder(const PageBuilder& builder) const;
    /// The index of this very builder, if it is in the list.
    std::optional<int> getBuilderIndex(const PageBuilder& builder) const;

    /// These four lay the list out again. They load no page, and move none.
    void insertBuilder(Ref<PageBuilder> builder);
    void removeBuilder(int index);
    void reorderBuilders();
    void recalculateLinesAndSize() { layOutFrom(1); }

    /// Builds the missing pages of the load window, and gives their builders.
    PageBuilders loadVisiblePages();
    /// Destroys the pages outside the load window.
    void unloadInvisiblePages();
    /// Builds the page afresh, if its line is in the load window.
    void reloadBuilder(const PageBuilder& builder);
    /// The builder's page, or null.
    DisplayObject* pageOf(const PageBuilder& builder) const;
    /// The builders that have a page, in order.
    std::vector<const PageBuilder*> loadedBuilders() const;

    /// Where the centre of the builder's page belongs.
    MosaicPosition getTargetPositionForBuilder(const PageBuilder& builder) const;
    /// The same place in the content's coordinates.
    Point pointOf(MosaicPosition position) const;
    /// The first builder of the line that lies under the widget's origin when the content is at that position.
    std::optional<int> getBuilderIndexForPosition(double position) const;
    /// The same, or that of the nearer end; nothing only for an empty list.
    std::optional<int> getBuilderIndexForPositionClamped(double position) const;

private:
    SearchResult findBuilderInsertPosition(const PageBuilder& builder) const;
    void layOutFrom(int index);
    const Line& lineOf(const PageBuilder& builder) const { return lines_.at(builder.mosaicLineIndex - 1); }
    bool isBeforeWindow(const Line& line) const;
    bool isBeyondWindow(const Line& line) const;
    bool isBuilderInBounds(const PageBuilder& builder) const;
    void loadPageFromBuilder(const PageBuilder& builder);
    void unloadPageFromBuilder(const PageBuilder& builder);

    GameObject& widget_;
    Group& content_;
    LineMosaicConfig config_;
    PageBuilders builders_;
    std::vector<Line> lines_;
    std::map<const PageBuilder*, Weak<DisplayObject>> pages_;
};

}  // namespace qb
