#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Color.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

/// One row of a list: an item, or the header of a category.
struct LegacyListEntry {
    enum class Type { data, header };

    std::string objectData;  ///< The item's text, or the category's name.
    Type typeData = Type::data;
    std::size_t item = 0;  ///< The item's index in the list's `data`, by which a caller finds whatever else it keeps.
    double yInit = 0;      ///< Its top, from the top of the first row.
};

/// How rows look and what a tap on one does. A row's origin is its top-left corner.
struct LegacyRowParams {
    std::string defaultFile;  ///< The background, and the one in its place while the row is highlighted.
    std::string overFile;
    double bgWidth = 0;  ///< The size of both.
    double bgHeight = 0;
    double offsetX = 0;  ///< Shifts both.
    double rowSize = 60;
    std::optional<Color> backgroundColor;
    /// Builds the content of a row or a header; by default its text, in white.
    std::function<Ref<DisplayObject>(const LegacyListEntry&)> callback;
    /// Hears a tap, and says whether it has handled the touch.
    std::function<bool(const TouchEvent&, const LegacyListEntry&)> onRelease;

    /// The content for an entry. Without a callback its text is centred at `textY` below the top, whatever the height.
    Ref<DisplayObject> newContent(const LegacyListEntry& entry, double textY = 24) const;
};

class LegacyListItem;

/// The highlight that the rows of all lists share. It belongs to an entry of one list, whichever row object shows
/// that.
struct LegacyListSelection {
    bool isKept = false;          ///< It outlasts the touch.
    const Group* rows = nullptr;  ///< What holds the rows of the entry's list.
    std::optional<int> id;
    Weak<LegacyListItem> holder;
};

/// A row that can be tapped, and that can be refilled with another entry.
class LegacyListItem : public Group {
public:
    LegacyListItem(LegacyRowParams params, const LegacyListEntry& entry, int id,
                   Ref<LegacyListSelection> selection = std::make_shared<LegacyListSelection>());

    /// Replaces the content and keeps the backgrounds.
    void render(const LegacyListEntry& entry, int id);

    /// The entry's position in its list, from 1.
    int id() const { return id_; }
    const LegacyListEntry& entry() const { return entry_; }
    bool isHighlighted() const { return over_ && over_->isVisible; }

private:
    Ref<DisplayObject> addBackground(const std::string& file);
    bool newListItemHandler(const TouchEvent& event);
    bool finishTouch(const TouchEvent& event);
    void showHighlight();
    void dropPassingHighlight();
    void showOver(bool isOver);

    LegacyRowParams params_;
    Ref<LegacyListSelection> selection_;
    LegacyListEntry entry_;
    int id_ = 0;
    Ref<DisplayObject> default_, over_, content_;
    std::optional<TouchId> heldTouch_;
    PausableTimer highlightTimer_;
};

}  // namespace qb
