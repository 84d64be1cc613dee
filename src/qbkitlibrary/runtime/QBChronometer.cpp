#include "qbkitlibrary/runtime/QBChronometer.hpp"

#include <algorithm>

namespace qb {
namespace {

constexpr const char* kChronometerTimer = "kChronometerTimer";

}  // namespace

QBChronometer::QBChronometer(const ChronometerParams& params) : params_(params) { reset(); }

void QBChronometer::start() {
    stop();
    stoped_ = false;
    startTimer(
        kChronometerTimer, std::chrono::abs(params_.tick), [this] { tickEvent(); }, Timer::forever);
}

void QBChronometer::stop() {
    paused_ = false;
    stoped_ = true;
    stopTimer(kChronometerTimer);
}

void QBChronometer::pause() {
    if (stoped_ || std::exchange(paused_, true)) return;
    // The timer first: whoever hears the update may resume or restart.
    pauseTimer(kChronometerTimer);
    update();
}

void QBChronometer::resume() {
    if (!std::exchange(paused_, false)) return;
    referenceTime_ = now();
    resumeTimer(kChronometerTimer);
}

void QBChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = {};
    referenceTime_ = now();
    setTime(params_.initialTime);
}

void QBChronometer::setTime(Seconds value) {
    const bool isUp = params_.countdown ? hasReached(params_.minTime, value) : hasReached(value, params_.maxTime);
    const Seconds limit = params_.countdown ? params_.minTime : params_.maxTime;
    time_ = isUp ? limit : std::min(std::max(value, params_.minTime), params_.maxTime);
    runtime().dispatchEvent(
        ChronometerEvent{.target = this,
                         .phase = isUp ? ChronometerEvent::Phase::timeUp : ChronometerEvent::Phase::timeChanged,
                         .tick = params_.tick,
                         .tickCount = tickCount_,
                         .time = time_,
                         .elapsedTime = elapsedTime_});
}

void QBChronometer::incrementTime(Seconds delta) {
    elapsedTime_ += std::chrono::abs(delta);
    setTime(time_ + delta);
}

void QBChronometer::update() {
    const Seconds passed = now() - std::exchange(referenceTime_, now());
    incrementTime(params_.countdown ? -passed : passed);
}

void QBChronometer::tickEvent() {
    ++tickCount_;
    update();
}

}  // namespace qb
