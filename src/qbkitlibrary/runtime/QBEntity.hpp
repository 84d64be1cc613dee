#pragma once

#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace qb {

/// The game-wide signals that entities follow. A game provides it to use other names.
struct QBEntityConfig {
    Signal<> kPauseNotification{"kPauseNotification"};
    Signal<> kResumeNotification{"kResumeNotification"};
    Signal<> kRestartNotification{"kRestartNotification"};
    Signal<> kGameOverNotification{"kGameOverNotification"};
    Signal<> kExitGameNotification{"kExitGameNotification"};
};

/// The older, simpler kin of `GameObject`: its timers and improved tweens follow five game-wide signals.
class QBEntity : public TimerControls, public TransitionControls {
public:
    QBEntity() { addImprovedTransitionControls(); }

    /// Starts listening and runs `onInit`, unless the entity is initialised or finished.
    void init();
    /// Pauses the timers and tweens and runs `onPause`, however often it is called.
    void doPause();
    /// Resumes the timers and tweens and runs `onResume`, paused or not.
    void resume();
    /// Ends the timers and tweens, stops listening and runs `onFinish`, once.
    void finish();

    /// Clear both to bring a finished entity back with `init`.
    bool initialized = false;
    bool finished = false;

protected:
    virtual void onInit() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onFinish() {}

private:
    void restart();

    ListenerDefinition listeners_;
};

}  // namespace qb
