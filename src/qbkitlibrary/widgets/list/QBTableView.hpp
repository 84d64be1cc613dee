#pragma once

#include "engine/time/Tween.hpp"
#include "qbkitlibrary/widgets/list/LegacyListHeaders.hpp"

namespace qb {

struct LegacyListData {
    std::string text;
    std::string category;
};

struct LegacyListParams {
    std::vector<LegacyListData> data;
    LegacyRowParams row;
    double top = 20;  ///< The margins of the screen that the list leaves free.
    double bottom = 48;
    bool cat = false;                ///< Groups the items under a header for each category.
    std::vector<std::string> order;  ///< Categories to show first; the others follow as they occur.
};

class LegacyList;

/// What all the older lists share. Only the list made last is at work: fingers on the rows of any list, and the glide
/// that they start, move that one.
class LegacyLists : public Owner {
public:
    Weak<LegacyList> current;
    /// The highlight, which stays until another row takes it once any list has asked for that.
    Ref<LegacyListSelection> selection = std::make_shared<LegacyListSelection>();

    std::optional<TouchEvent> finger;
    double velocity = 0;  ///< Content units a millisecond.
    double previousOffset = 0;
    Millis lastTime{};  ///< Of the latest frame or touch that was timed.
    Listener frames;
};

/// The older vertical list, with inertia and a bounce at both ends. However many items it has, it keeps only the row
/// objects that fit its view and two more, and refills them as it scrolls.
class LegacyList : public Group {
public:
    explicit LegacyList(const LegacyListParams& params);

    /// Glides to an offset, as far as the rows reach: 0 is the start, and further down is negative.
    void scrollTo(double offset = 0, Millis time = 400ms);
    /// Makes a highlight stay until another row takes it, in every list from now on.
    void enableSelected() { require<LegacyLists>().selection->isKept = true; }
    /// Ends all movement and removes the rows.
    void cleanUp();

    double offset() const { return listItems_->y; }
    double viewSize() const { return viewSize_; }
    /// Every row in display order, headers included.
    const std::vector<LegacyListEntry>& itemData() const { return itemData_; }
    /// The row objects that exist, in no particular order.
    const std::vector<Ref<LegacyListItem>>& rows() const { return rows_; }

private:
    void onRemoved() override;

    void layOutEntries(const LegacyListParams& params);
    void createRender(const LegacyRowParams& look);
    void updateRender();
    /// The position in `itemData`, from 1, of the n-th item in display order; and that item's top.
    int idOfItem(std::size_t n) const { return static_cast<int>(itemRows_[n]) + 1; }
    double topOfItem(std::size_t n) const { return itemData_[itemRows_[n]].yInit; }
    bool showsFirstRow() const { return firstItem_ == 0; }
    bool showsLastRow() const { return firstItem_ + rows_.size() == itemRows_.size(); }

    static void followFinger(const TouchEvent& event);
    static void eachFrame(void (LegacyList::*step)(Millis elapsed));
    void moveRows(const TouchEvent& event);
    void trackVelocity(Millis elapsed);
    void scrollList(Millis elapsed);
    /// Stops the glide and this list's bounce.
    void halt();

    double top_, bottom_, rowSize_, viewSize_;
    double contentSize_ = 0;
    std::vector<LegacyListEntry> itemData_;
    std::vector<std::size_t> itemRows_;  // The indices of the entries that are no headers.
    Ref<Group> listItems_;
    Ref<LegacyListHeaders> headers_;
    std::vector<Ref<LegacyListItem>> rows_;  // A ring: the n-th item is shown by the row at n modulo its size.
    std::size_t firstItem_ = 0;
    Tween tween_;
};

namespace QBTableView {

inline Ref<LegacyList> newList(const LegacyListParams& params) { return make<LegacyList>(params); }
/// A row by itself.
inline Ref<LegacyListItem> newListItem(LegacyRowParams params, const LegacyListEntry& data, int id = 1) {
    return make<LegacyListItem>(std::move(params), data, id, require<LegacyLists>().selection);
}

}  // namespace QBTableView
}  // namespace qb
