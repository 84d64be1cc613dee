#pragma once

#include <deque>

#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/ui/panels/PanelStyles.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

struct LevelBarParams {
    StyleRef<LevelBarStyle> style = 1;
    std::string levelStringFormat = "LEVEL %02d";
    int initialLevel = 1;
    double initialPercent = 0;
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().centerY;
    double xOffset = 5;  ///< From the label's right end to the bar.
    double yOffset = -3;
    double minX = 0;  ///< Where the fill lies at 0 % and at 100 %.
    double maxX = 0;
    StyleSheetRef styleSheet;
};

/// A level beside a bar whose fill slides under a mask. What is asked for during a move waits for its turn.
class LevelBar : public Group, public TimerControls, public TransitionControls {
public:
    struct Move {
        double percent = 0;
        std::function<void()> callback;  ///< Runs at the end, in place of the next call that is waiting.
        SoundRef sound;                  ///< Plays while the fill moves.
        double soundVolume = 1;
        bool notAnimated = false;
        Millis timeFactor = 12ms;  ///< For each percent upwards; downwards the fill jumps.
        std::function<void()> onStart;
    };
    struct LevelUp {
        int level = 1;
        std::function<void()> callback;
        SoundRef sound;  ///< Plays when the bar is full.
        double soundVolume = 1;
        SoundRef barSound;  ///< Plays while it fills.
        double barSoundVolume = 1;
        std::function<void()> onStart;
    };

    explicit LevelBar(const LevelBarParams& params);

    /// The label of a level.
    std::string levelString(int level) const;
    /// Shows the label of a level.
    void setLevelString(int level) { levelTextLabel_->setText(levelString(level)); }

    /// Moves the fill to a percentage.
    void setPercentComplete(const Move& move);
    void setPercentComplete(double percent, std::function<void()> callback = {}) {
        setPercentComplete({.percent = percent, .callback = std::move(callback)});
    }
    /// Fills the bar, shows the new level and empties the bar.
    void levelUp(const LevelUp& levelUp);
    void levelUp(int level, std::function<void()> callback = {}) {
        levelUp({.level = level, .callback = std::move(callback)});
    }

    /// Adds to the calls that are waiting.
    void addCallbackToActionBuffer(std::function<void()> action) { actionBuffer_.push_back(std::move(action)); }
    /// Takes out the call that has waited longest; empty when there is none.
    std::function<void()> getCallbackFromActionBuffer();

    void pause();
    void resume();
    /// Ends the move where it stands, without its callback, and drops the calls that are waiting.
    void stop();
    void stopAllSounds();

    bool isBusy() const { return isBusy_; }
    /// The percentage that was asked for last.
    double currentPercent() const { return currentPercent_; }
    const Ref<Label>& levelTextLabel() const { return levelTextLabel_; }
    const Ref<DisplayObject>& fill() const { return fill_; }
    /// Every sound that it has played, in order, once for each time.
    const std::vector<SoundRef>& sounds() const { return sounds_; }

private:
    void complete(const Move& move, double targetX);

    std::string levelStringFormat_;
    double minX_;
    double maxX_;
    Ref<Label> levelTextLabel_;
    Ref<DisplayObject> fill_;
    double currentPercent_ = 0;
    bool isBusy_ = false;
    std::deque<std::function<void()>> actionBuffer_;
    std::vector<SoundRef> sounds_;
};

namespace QBStyle {

inline Ref<LevelBar> newLevelBar(const LevelBarParams& params = {}) { return make<LevelBar>(params); }

}  // namespace QBStyle
}  // namespace qb
