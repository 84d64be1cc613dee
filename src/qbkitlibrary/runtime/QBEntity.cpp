#include "qbkitlibrary/runtime/QBEntity.hpp"

namespace qb {

// Each flag is set before its hook runs, so that a hook which calls `init` or `finish` again does not recurse.

void QBEntity::init() {
    if (finished || std::exchange(initialized, true)) return;
    const auto& signals = require<QBEntityConfig>();
    listeners_ = {{signals.kPauseNotification, [this] { doPause(); }},
                  {signals.kResumeNotification, [this] { resume(); }},
                  {signals.kRestartNotification, [this] { restart(); }},
                  {signals.kGameOverNotification, [this] { finish(); }},
                  {signals.kExitGameNotification, [this] { finish(); }}};
    notifications().registerListeners(listeners_, *this);
    onInit();
}

void QBEntity::doPause() {
    pauseAllTimers();
    pauseAllTransitions();
    onPause();
}

void QBEntity::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
}

void QBEntity::finish() {
    if (std::exchange(finished, true)) return;
    stopAllTimers();
    cancelAllTransitions();
    notifications().deregisterListeners(listeners_, *this);
    onFinish();
}

void QBEntity::restart() {
    finish();
    initialized = finished = false;
    init();
}

}  // namespace qb
