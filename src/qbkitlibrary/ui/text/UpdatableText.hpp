#pragma once

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

/// A label that shows a number through a printf-style format, and can count towards another in timed steps.
class UpdatableText : public Label, public TimerControls {
public:
    UpdatableText(const LabelParams& params, double value, std::string stringFormat);

    /// The number that is shown.
    double value() const { return value_; }
    const std::string& stringFormat() const { return stringFormat_; }
    /// The format applied to a value.
    std::string getLabel(double value) const;

    /// Counts to a value in `updateTime`, a step every `updateTick` and the first at once. A count under way ends
    /// where it stands. With the value shown already, `onComplete` is not called.
    void setValue(double value, Millis updateTime = 0ms, Millis updateTick = 20ms,
                  const std::function<void()>& onComplete = {});
    void pause() { pauseAllTimers(); }
    void resume() { resumeAllTimers(); }
    void stop() { stopAllTimers(); }

private:
    void show(double value);

    double value_ = 0;
    std::string stringFormat_;
};

namespace QBText {

/// An updatable text without shadows; the label of the parameters is not used.
Ref<UpdatableText> newUpdatableText(LabelParams params, double value = 0, std::string stringFormat = "%d");
/// The same with shadows, as `newShadowText` makes them.
Ref<UpdatableText> newUpdatableShadowText(LabelParams params, double value = 0, std::string stringFormat = "%d");

}  // namespace QBText
}  // namespace qb
