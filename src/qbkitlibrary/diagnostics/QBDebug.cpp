/*
 * Measures the time between frames with a replaceable clock, passes it through a ring to an
 * on-screen line, and switches the draw mode on key releases. Enabling hooks `onFrame` and `onKey`
 * to the runtime, and disabling unhooks them; the line, the settings and the stored times outlast
 * both.
 */
#include "qbkitlibrary/diagnostics/QBDebug.hpp"

#include "engine/physics/Physics.hpp"
#include "engine/render/Graphics.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"

namespace qb {

QBDebug::QBDebug() : clock([] { return Millis(std::chrono::steady_clock::now().time_since_epoch()); }) {
    config_.textualDisplay = !platform().winphone;
    if (platform().android) setKeyMapping({"volumeUp", "volumeDown"});
}

// The interval is raised to at least 1, because `onFrame` takes a remainder by it. A line that
// exists already is handed the new settings at its next update.
void QBDebug::setDisplayConfig(const DisplayParams& params) {
    config_ = {.showMemoryUsage = params.showMemoryUsage.value_or(config_.showMemoryUsage),
               .showFrameTimeAsFPS = params.showFrameTimeAsFPS.value_or(config_.showFrameTimeAsFPS),
               .maxSavedTimes = params.maxSavedTimes.value_or(config_.maxSavedTimes),
               .updateInterval = std::max(params.updateInterval.value_or(config_.updateInterval), 1),
               .fontSize = params.fontSize.value_or(config_.fontSize),
               .textualDisplay = params.textualDisplay.value_or(config_.textualDisplay)};
}

void QBDebug::setKeyMapping(const KeyParams& params) {
    wireframeKey_ = params.wireframe.value_or(wireframeKey_);
    physicsHybridKey_ = params.physicsHybrid.value_or(physicsHybridKey_);
}

void QBDebug::setEnabled(bool enabled) {
    if (!configQB().debug) return;
    if (!line_) line_ = make<DebugLine>(config_);
    line_->isVisible = line_->isHitTestable = enabled;
    // Visibility is set before this check, so enabling again brings back a line that was hidden
    // meanwhile. The return keeps the listeners from being added twice.
    if (std::exchange(isEnabled_, enabled) == enabled) return;
    if (enabled) {
        // Without this, the first time stored would span the whole disabled period.
        previousFrame_ = clock();
        runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { onFrame(); });
        runtime().addEventListener<KeyEvent>(*this, [this](const KeyEvent& event) { return onKey(event); });
    } else {
        runtime().removeEventListeners<EnterFrameEvent>(*this);
        runtime().removeEventListeners<KeyEvent>(*this);
    }
}

void QBDebug::showFPS(const DisplayParams& params) {
    setDisplayConfig(params);
    setEnabled(true);
}

void QBDebug::addDebugToggles(const KeyParams& params) {
    setKeyMapping(params);
    setEnabled(true);
}

void QBDebug::onFrame() {
    const Millis time = clock();
    frameTimes_.add(time - std::exchange(previousFrame_, time), config_.maxSavedTimes);
    // The count is read before it goes up, so an interval of 10 refreshes the line on frames 0, 10
    // and 20. Times are stored on the frames between as well.
    if (frameCount_++ % config_.updateInterval != 0) return;
    line_->toFront();
    if (line_->isVisible) line_->update(frameTimes_.figures(), config_);
}

bool QBDebug::onKey(const KeyEvent& event) const {
    if (event.phase != KeyEvent::Phase::up) return false;
    if (event.keyName != wireframeKey_ && event.keyName != physicsHybridKey_) return false;
    // Should both actions share a key, wireframe wins.
    const DrawMode mode = event.keyName == wireframeKey_ ? DrawMode::wireframe : DrawMode::hybrid;
    if (mode == DrawMode::hybrid) physics();
    // The key of the current mode leads back to normal; the other key switches straight over.
    setDrawMode(drawMode() == mode ? DrawMode::normal : mode);
    return true;
}

}  // namespace qb
