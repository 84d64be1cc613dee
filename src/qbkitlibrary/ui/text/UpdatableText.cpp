#include "qbkitlibrary/ui/text/UpdatableText.hpp"

#include "qbkitlibrary/core/Format.hpp"

namespace qb {

UpdatableText::UpdatableText(const LabelParams& params, double value, std::string stringFormat)
    : Label(params), stringFormat_(std::move(stringFormat)) {
    show(value);
}

std::string UpdatableText::getLabel(double value) const { return formatText(stringFormat_, value); }

void UpdatableText::setValue(double value, Millis updateTime, Millis updateTick, std::function<void()> onComplete) {
    stopAllTimers();
    if (value == value_) return;
    const double steps = updateTick >= 1ms && updateTime > 0ms ? updateTime / updateTick : 1;
    step({value, (value - value_) / steps, steps, updateTick, std::move(onComplete)});
}

void UpdatableText::step(Count count) {
    if (--count.stepsLeft > 0) {
        show(value_ + count.increment);
        startTimer(count.tick, [this, count] { step(count); });
        return;
    }
    show(count.target);
    if (count.onComplete) count.onComplete();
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
