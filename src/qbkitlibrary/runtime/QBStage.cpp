/*
 * Moves waiting records from a buffer into a group as items, and takes the items out again once
 * they have left the frame. An update removes old items first, then refills the buffer, then goes
 * through the records, so a record from the refill hook can come on stage in the same update. Both
 * lists keep the newest at the front, hence the reversed walks that handle the oldest first.
 */
#include "qbkitlibrary/runtime/QBStage.hpp"

namespace qb {

QBStage::QBStage(Group& group, StageConfiguration configuration)
    : configuration(std::move(configuration)), group_(group) {
    // Reaches only the base `dispatchStageEvent`, even in a derived stage, whose own part does not
    // exist yet.
    updateBuffer();
}

Group& QBStage::group() const {
    expect(group_, "ERROR : QBStage : group - the stage's group is gone");
    return *group_;
}

// Listeners and hooks may change either list at any point, so both are walked as copies.
void QBStage::update(std::optional<int> tick) {
    tick_ = tick.value_or(tick_ + 1);
    // The queue is emptied before the removals, so an item that a listener queues meanwhile waits
    // for the next update.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    for (const Item& item : std::vector(items_.rbegin(), items_.rend())) {
        if (shouldRemoveItem(item)) removeItemFromStage(item);
    }
    updateBuffer();
    for (const Params& params : std::vector(buffer_.rbegin(), buffer_.rend())) {
        if (configuration.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params)) {
            // The position is looked up afresh because earlier records may have gone. A record no
            // longer there gives the size plus one, such as 4 for a buffer of 3, which `paramsAt`
            // turns into null.
            const auto found = std::ranges::find(buffer_, params);
            addItemFromBuffer(static_cast<int>(found - buffer_.begin()) + 1);
        } else if (shouldRemoveItemParams(*params)) {
            removeParamsFromBuffer(params);
        }
    }
}

void QBStage::finish() {
    if (configuration.onFinish) configuration.onFinish(*this);
    removeAllItemsFromStage();
}

void QBStage::setConfiguration(StageConfiguration other) {
    clearBuffer();
    configuration = std::move(other);
    updateBuffer();
}

void QBStage::updateBuffer() {
    // The hook is asked once per call, not until the minimum is met; with a minimum of 0 it does
    // not run.
    if (std::ssize(buffer_) >= configuration.minimumBufferSize) return;
    dispatchStageEvent({StageEvent::Phase::lowBuffer});
    if (configuration.addNewItemParamsToBuffer) configuration.addNewItemParamsToBuffer(*this);
}

void QBStage::addItemFromBuffer(int index) {
    const Params params = paramsAt(index);
    if (!params) return;
    addItemToStage(*params);
    // Erased by record and not by index, as an `add` listener may have shifted the positions. It
    // goes even when no item came of it.
    removeParamsFromBuffer(params);
}

void QBStage::addItemToStage(const StageItemParams& params) {
    const Item item = addItem(params);
    if (!item) return;
    items_.push_front(item);
    dispatchStageEvent({StageEvent::Phase::add, item});
}

void QBStage::removeItemFromStage(const Item& item) {
    if (std::ranges::find(items_, item) == items_.end()) return;
    dispatchStageEvent({StageEvent::Phase::remove, item});
    std::erase(items_, item);
    removeItem(item);
    dispatchStageEvent({StageEvent::Phase::didRemove, item});
}

void QBStage::removeItemsFromStage(std::deque<Item> list) {
    for (; !list.empty(); list.pop_back()) removeItemFromStage(list.back());
}

void QBStage::removeAllItemsFromStage() {
    removeItemsFromStage(items_);
    items_.clear();
    itemsToRemove_.clear();
    clearBuffer();
}

Bounds QBStage::getItemParamsRect(const StageItemParams& params) const {
    const Bounds rect = Bounds::around({params.triggerX, params.triggerY}, {params.triggerWidth, params.triggerHeight});
    return group().contentTransform().apply(rect);
}

Bounds QBStage::getInsertFrameAbsolute() const {
    return {configuration.stageOffsetLeft, configuration.stageOffsetTop, configuration.stageOffsetRight,
            configuration.stageOffsetBottom};
}

Bounds QBStage::getRemoveFrameAbsolute() const {
    const Bounds insert = getInsertFrameAbsolute();
    return {configuration.stageExitOffsetLeft.value_or(insert.xMin),
            configuration.stageExitOffsetTop.value_or(insert.yMin),
            configuration.stageExitOffsetRight.value_or(insert.xMax),
            configuration.stageExitOffsetBottom.value_or(insert.yMax)};
}

bool QBStage::rectIsOutOfFrame(const Bounds& rect) const {
    // The insert frame counts too, in case the exit frame is smaller: with left edges at -30 and
    // 0, an item reaching from -20 to -10 is kept.
    return !rect.intersects(getRemoveFrameAbsolute()) && !rectIsInFrame(rect);
}

QBStage::Item QBStage::addItem(const StageItemParams& params) {
    expect(params.newItem, "ERROR : QBStage : addItem - the record has no newItem");
    return group().add(params.newItem(params));
}

bool QBStage::shouldInsertItemWithParams(StageItemParams& params) const {
    if (!rectIsInFrame(getItemParamsRect(params))) return false;
    if (!params.triggerTick) return true;
    // The first sight in the frame fixes the start, and leaving the frame does not reset it. With
    // a `triggerTick` of 3, a record first seen at tick 10 is due at tick 13.
    params.startingTick = params.startingTick.value_or(tick_);
    return tick_ - *params.startingTick >= *params.triggerTick;
}

bool QBStage::shouldRemoveItemParams(const StageItemParams& params) const {
    // A removable record that has yet to reach the frame is out of it too, so an update drops it
    // instead of letting it wait.
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool QBStage::shouldRemoveItem(const Item& item) const {
    return item->isRemoved() || rectIsOutOfFrame(item->contentBounds());
}

void QBStage::dispatchStageEvent(StageEvent event) {
    event.target = this;
    // Does not use `group()`, which would fail once the group is gone; the runtime still gets the
    // event.
    if (group_ && !group_->isRemoved()) group_->dispatchEvent(event);
    runtime().dispatchEvent(event);
}

QBStage::Params QBStage::paramsAt(int index) const {
    return index >= 1 && index <= std::ssize(buffer_) ? buffer_[static_cast<std::size_t>(index - 1)] : nullptr;
}

Bounds QBStage::inGroup(const Bounds& frame) const { return group().contentTransform().inverse().apply(frame); }

}  // namespace qb
