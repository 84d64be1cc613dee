#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

class QBStage;

/// Describes an item that is waiting to come on stage. An owner that has more to say derives from it.
struct StageItemParams {
    virtual ~StageItemParams() = default;

    // The rectangle that must reach the insert frame, by its centre in the group's coordinates.
    double triggerX = 0;
    double triggerY = 0;
    double triggerWidth = 0;
    double triggerHeight = 0;
    std::optional<int> triggerTick;   ///< How many updates it waits once it has been seen in the frame.
    std::optional<int> startingTick;  ///< When that was; the stage fills it in.
    bool isRemovable = false;         ///< Is dropped from the buffer when it lies out of frame.
    std::function<Ref<DisplayObject>(const StageItemParams&)> newItem;
};

struct StageConfiguration {
    bool shouldAddItemOnUpdate = true;
    int minimumBufferSize = 0;
    int maximumBufferSize = 20;  ///< For the refill hook alone.

    // The insert frame, in content coordinates.
    double stageOffsetLeft = screenAtLoad<QBStage>().screenLeft - 30;
    double stageOffsetRight = screenAtLoad<QBStage>().screenRight + 30;
    double stageOffsetTop = screenAtLoad<QBStage>().screenTop - 30;
    double stageOffsetBottom = screenAtLoad<QBStage>().screenBottom + 30;
    // The exit frame; an edge that is left out is the insert frame's.
    std::optional<double> stageExitOffsetLeft;
    std::optional<double> stageExitOffsetRight;
    std::optional<double> stageExitOffsetTop;
    std::optional<double> stageExitOffsetBottom;

    /// Called when the buffer holds fewer records than the minimum.
    std::function<void(QBStage&)> addNewItemParamsToBuffer;
    std::function<void(QBStage&)> onFinish;
};

/// Raised on the stage's group, then on the runtime.
struct StageEvent {
    enum class Phase { add, remove, didRemove, lowBuffer };

    Phase phase = Phase::add;
    Ref<DisplayObject> item;  ///< Null for `lowBuffer`.
    QBStage* target = nullptr;
};

/// Streams items into a group that moves over a larger world: a waiting record becomes an item when it nears the
/// screen, and an item is removed when it has left. It acts only when its owner calls `update`.
class QBStage : public virtual Owner {
public:
    using Item = Ref<DisplayObject>;
    using Params = Ref<StageItemParams>;

    explicit QBStage(Group& group, StageConfiguration configuration = {});

    StageConfiguration configuration;

    /// The group that takes the items, which must still exist.
    Group& group() const;
    /// Newest first, like the buffer.
    const std::deque<Item>& items() const { return items_; }
    const std::deque<Params>& itemParamsBuffer() const { return buffer_; }
    int tick() const { return tick_; }
    /// The oldest item, or null.
    Item firstItem() const { return items_.empty() ? nullptr : items_.back(); }
    /// The newest item, or null.
    Item lastItem() const { return items_.empty() ? nullptr : items_.front(); }

    void init() { update(); }
    /// Removes what has left, asks for more records if need be and adds those that are due, oldest first.
    virtual void update(std::optional<int> tick = std::nullopt);
    /// Runs `onFinish`, then empties the stage, which can be filled again.
    void finish();
    /// Empties the buffer, takes the configuration and asks for records if it wants any.
    void setConfiguration(StageConfiguration other);

    void clearBuffer() { buffer_.clear(); }
    void addParamsToBuffer(Params params) { buffer_.push_front(std::move(params)); }
    void removeParamsFromBuffer(const Params& params) { std::erase(buffer_, params); }
    /// The same by position, counted from 1.
    void removeParamsFromBuffer(int index) { removeParamsFromBuffer(paramsAt(index)); }
    /// Announces a short buffer and calls the refill hook.
    void updateBuffer();

    /// Turns the record at that position, counted from 1, into an item.
    void addItemFromBuffer(int index);
    void addItemToStage(const StageItemParams& params);
    /// Has the next update remove the item.
    void removeItemOnUpdate(Item item) { itemsToRemove_.push_back(std::move(item)); }
    /// Removes the item, if it is on the stage.
    void removeItemFromStage(const Item& item);
    /// Removes them from the last to the first.
    void removeItemsFromStage(std::deque<Item> list);
    /// Removes every item, and empties the buffer too.
    void removeAllItemsFromStage();

    /// The record's trigger rectangle in content coordinates.
    Bounds getItemParamsRect(const StageItemParams& params) const;
    /// The frames in the group's coordinates.
    Bounds getInsertFrame() const { return inGroup(getInsertFrameAbsolute()); }
    Bounds getRemoveFrame() const { return inGroup(getRemoveFrameAbsolute()); }
    /// The frames in content coordinates.
    Bounds getInsertFrameAbsolute() const;
    Bounds getRemoveFrameAbsolute() const;
    /// Whether the rectangle touches the insert frame.
    bool rectIsInFrame(const Bounds& rect) const { return rect.intersects(getInsertFrameAbsolute()); }
    /// Whether it touches neither frame.
    bool rectIsOutOfFrame(const Bounds& rect) const;
    /// The content origin in the group's coordinates.
    Point getStageOffset() const { return group().contentToLocal({}); }

    // What a derived stage may do in its own way.
    /// Builds the record's item and inserts it into the group.
    virtual Item addItem(const StageItemParams& params);
    virtual void removeItem(const Item& item) { item->removeSelf(); }
    /// Whether the record is due; starts its wait when it is first seen in the frame.
    virtual bool shouldInsertItemWithParams(StageItemParams& params) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& params) const;
    virtual bool shouldRemoveItem(const Item& item) const;
    virtual void dispatchStageEvent(StageEvent event);

private:
    Params paramsAt(int index) const;
    Bounds inGroup(const Bounds& frame) const;

    Weak<Group> group_;
    std::deque<Item> items_;
    std::deque<Item> itemsToRemove_;
    std::deque<Params> buffer_;
    int tick_ = 0;
};

}  // namespace qb
