#pragma once

#include <deque>

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"

namespace qb {

/// One move of a notice. The display completes what its caller leaves out from its own record for that move.
struct NoticeAnimation {
    enum class Type { none, move };

    std::optional<Type> animationType;
    std::optional<Millis> animationTime;
    std::optional<Millis> animationDelay;
    /// Where the notice goes; by itself, a move keeps the notice where it is on an axis that it leaves out.
    std::optional<double> x, y;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    /// This record, with each of its gaps filled from the other.
    NoticeAnimation completedFrom(const NoticeAnimation& defaults) const;
};

/// Where and how a notice shows its title or its description.
struct NoticeText {
    StyleRef<TextStyle> style = 1;
    double xOffset = 0;
    double yOffset = 0;
    std::optional<ReferencePoint> referencePoint;  ///< Wins over the anchors.
    double anchorX = 0.5;
    double anchorY = 0.5;
    double width = 0;
    double height = 0;
    TextAlign align = TextAlign::left;
};

class QBAchievementsDisplay;

/// The defaults that depend on the screen keep to it as it was when the display's module was first needed.
struct QBAchievementsDisplayParams {
    // Where a notice starts.
    double notificationX = screenAtLoad<QBAchievementsDisplay>().centerX;
    double notificationY = screenAtLoad<QBAchievementsDisplay>().screenTop - 25;

    /// Outlives the display. A key that it lacks is looked up in the default sheet.
    const StyleSheet* stylesheet = nullptr;
    StyleRef<BoxStyle> boxStyle = 1;
    double boxWidth = 200;
    double boxHeight = 50;

    NoticeText title;
    NoticeText description;
    double imageXOffset = 0;
    double imageYOffset = 0;

    // Texts and image are placed in the box as one block.
    std::optional<ReferencePoint> referencePoint;
    double anchorX = 0.5;
    double anchorY = 0.5;
    double notificationXOffset = 0;
    double notificationYOffset = 0;

    /// By default a move of a second, down to where the notice's top meets the top of the screen; and, after half a
    /// second, a move of a second back up.
    NoticeAnimation animateIn;
    NoticeAnimation animateOut;

    bool displayNotification = true;
    /// Is told whether the game network's banner is wanted; the provided manager, if any, when left out.
    Weak<QBAchievementsManager> achievementsManager;
};

/// Slides in a notice for each achievement that any manager completes, one after the other.
class QBAchievementsDisplay : public Group, public TransitionControls {
public:
    explicit QBAchievementsDisplay(QBAchievementsDisplayParams params = {});

    /// The notice on screen, or null.
    const Ref<Box>& notification() const { return notification_; }

    void displayAchievements(const QBAchievementsManager::List& achievements);
    /// Shows the notice now or, if another is on screen, when its turn comes.
    void displayAchievement(const Achievement& achievement);
    /// Slides the notice out and goes on to the next.
    void hideAchievement();
    /// Builds a notice on top of the stage.
    Ref<Box> newNotificationForAchievement(const Achievement& achievement) const;

    /// Switches the notices on or off, and the game network's banner the other way.
    void setDisplayNotification(bool displayNotification);
    /// Stops listening for good.
    void onStop() { listener_.remove(); }

    void enqueueAchievement(const Achievement& achievement) { queue_.push_back(achievement); }
    /// Takes the achievement that has waited longest.
    std::optional<Achievement> dequeueAchievement();
    /// Shows that achievement, if there is one.
    void checkAchievementsQueue();

    /// Moves a notice as the record says, under that id in place of the display's move under it, then calls `then`.
    /// A record that moves nothing calls it at once.
    void animate(const Weak<DisplayObject>& notice, const std::string& transitionId, const NoticeAnimation& animation,
                 std::function<void()> then);

protected:
    void onRemoved() override;

private:
    QBAchievementsDisplayParams params_;
    std::deque<Achievement> queue_;
    Ref<Box> notification_;
    Listener listener_;
};

}  // namespace qb
