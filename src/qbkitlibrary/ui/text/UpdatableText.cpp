/*
 * Shows a number in a label and counts it towards a new one on a repeating timer. Every change
 * passes through `show`, which keeps the stored value equal to the displayed one, so an
 * interrupted count resumes from what is on screen.
 */
#include "qbkitlibrary/ui/text/UpdatableText.hpp"

#include "qbkitlibrary/core/Format.hpp"

namespace qb {

UpdatableText::UpdatableText(const LabelParams& params, double value, std::string stringFormat)
    : Label(params), stringFormat_(std::move(stringFormat)) {
    // Replaces the text that the label was built with.
    show(value);
}

std::string UpdatableText::getLabel(double value) const { return formatText(stringFormat_, value); }

void UpdatableText::setValue(double value, Millis updateTime, Millis updateTick,
                             const std::function<void()>& onComplete) {
    stopAllTimers();
    if (value == value_) return;
    // A tick under 1 ms or no update time gives a single step, which jumps to the value. From 0 to
    // 10 in 100 ms with ticks of 20 ms there are 5 steps of 2: 2 at once, then 4, 6, 8 and 10.
    const double steps = updateTick >= 1ms && updateTime > 0ms ? updateTime / updateTick : 1;
    auto step = [this, value, increment = (value - value_) / steps, stepsLeft = steps, onComplete]() mutable {
        if (--stepsLeft > 0) return show(value_ + increment);
        // The timer is stopped before `onComplete`, so a new count started there is not cut off.
        stopAllTimers();
        // Shows the target itself, not the sum, so rounding in the increments cannot leave the
        // count beside it.
        show(value);
        if (onComplete) onComplete();
    };
    // Runs before the move, so the timer carries on with the first step already counted.
    step();
    // One repeating timer: each of a chain of single ones would wait for a frame, and the count would run slow.
    if (steps > 1) startTimer(updateTick, std::move(step), Timer::forever);
}

void UpdatableText::show(double value) {
    setText(getLabel(value));
    value_ = value;
}

Ref<UpdatableText> QBText::newUpdatableText(LabelParams params, double value, std::string stringFormat) {
    params.shadowOffset.clear();
    return make<UpdatableText>(params, value, std::move(stringFormat));
}

Ref<UpdatableText> QBText::newUpdatableShadowText(LabelParams params, double value, std::string stringFormat) {
    if (params.shadowOffset.empty()) params.shadowOffset.emplace_back();
    return make<UpdatableText>(params, value, std::move(stringFormat));
}

}  // namespace qb
