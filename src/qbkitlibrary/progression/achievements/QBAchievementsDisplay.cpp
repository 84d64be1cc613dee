/*
 * Shows completed achievements as boxes that slide in and out, one at a time. An achievements
 * event hands its list to `displayAchievements`; the first goes on screen if none is there, and
 * the others wait in the queue. The end of the slide-in starts the slide-out, whose end removes
 * the box and fetches the next from the queue. A set `notification_` means that the screen is
 * taken, so it has to be cleared before the queue is looked at.
 */
#include "qbkitlibrary/progression/achievements/QBAchievementsDisplay.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

// The caller's sheet is used just for a key that it has. A style without a key, or with one that
// the sheet lacks, is passed on unchanged.
template <class Style>
StyleRef<Style> noticeStyle(const StyleRef<Style>& style, const StyleSheet* sheet,
                            StyleSection<Style> StyleSheet::*section) {
    if (sheet && style.key() && (sheet->*section).contains(*style.key())) return (sheet->*section).at(*style.key());
    return style;
}

void addNoticeText(Group& content, const std::string& label, const TextOptions& options, const NoticeText& layout,
                   const StyleSheet* sheet) {
    if (label.empty()) return;
    content.insert(QBStyle::newText({.style = noticeStyle(layout.style, sheet, &StyleSheet::text),
                                     .label = label,
                                     .x = layout.xOffset,
                                     .y = layout.yOffset,
                                     .width = layout.width,
                                     .height = layout.height,
                                     .align = layout.align,
                                     .referencePoint = layout.referencePoint,
                                     .anchorX = layout.anchorX,
                                     .anchorY = layout.anchorY,
                                     .localize = true,
                                     .labelOptions = options}));
}

// Both moves share this id, so a slide-out that is started early takes the place of a slide-in
// that is still running.
constexpr const char* notificationTransition = "notificationTransition";

}  // namespace

// Gaps are filled field by field, so a caller may set a single one: a slide-in with just a time of
// 300ms still gets the default type, delay and target.
NoticeAnimation NoticeAnimation::completedFrom(const NoticeAnimation& defaults) const {
    NoticeAnimation completed = *this;
    if (!completed.animationType) completed.animationType = defaults.animationType;
    if (!completed.animationTime) completed.animationTime = defaults.animationTime;
    if (!completed.animationDelay) completed.animationDelay = defaults.animationDelay;
    if (!completed.x) completed.x = defaults.x;
    if (!completed.y) completed.y = defaults.y;
    if (!completed.onStart) completed.onStart = defaults.onStart;
    if (!completed.onComplete) completed.onComplete = defaults.onComplete;
    return completed;
}

QBAchievementsDisplay::QBAchievementsDisplay(QBAchievementsDisplayParams params) : params_(std::move(params)) {
    const ScreenGeometry& atLoad = screenAtLoad<QBAchievementsDisplay>();
    const auto slide = [&](Millis delay, double y) {
        return NoticeAnimation{.animationType = NoticeAnimation::Type::move,
                               .animationTime = 1000ms,
                               .animationDelay = delay,
                               .x = atLoad.centerX,
                               .y = y};
    };
    // The 25 is half the default box height of 50, which brings the notice's top to the top of the
    // screen. It does not follow `boxHeight`, so a box of another height needs a `y` of its own to
    // line up.
    params_.animateIn = params_.animateIn.completedFrom(slide(0ms, atLoad.screenTop + 25));
    params_.animateOut = params_.animateOut.completedFrom(slide(500ms, atLoad.screenTop - 25));
    if (!params_.achievementsManager) params_.achievementsManager = findModule<QBAchievementsManager>();
    // Called with the value already held, to pass the banner choice on; this has to come after the
    // manager has been looked up.
    setDisplayNotification(params_.displayNotification);
    addImprovedTransitionControls();
    // A level-up raises the same event type with an empty list, so it shows nothing. The switch is
    // read at each event, so turning it off stops new notices but leaves the queued ones to
    // appear.
    listener_ = runtime().addEventListener<AchievementsEvent>(*this, [this](const AchievementsEvent& event) {
        if (params_.displayNotification) displayAchievements(event.achievements);
    });
}

void QBAchievementsDisplay::displayAchievements(const QBAchievementsManager::List& achievements) {
    for (const Achievement* achievement : achievements) displayAchievement(*achievement);
}

void QBAchievementsDisplay::displayAchievement(const Achievement& achievement) {
    // The queue keeps a copy, so a waiting notice does not depend on the manager's list.
    if (notification_) return enqueueAchievement(achievement);
    // Set before the move starts, because a record of type `none` calls `hideAchievement` at once,
    // and that returns early without a notice.
    notification_ = add(newNotificationForAchievement(achievement));
    notification_->setPosition({params_.notificationX, params_.notificationY});
    // Nothing else holds the notice on screen: it stays for the delay of `animateOut`, by default
    // half a second.
    animate(notification_, notificationTransition, params_.animateIn, [this] { hideAchievement(); });
}

void QBAchievementsDisplay::hideAchievement() {
    if (!notification_) return;
    animate(notification_, notificationTransition, params_.animateOut, [this] {
        removeAndReset(notification_);
        checkAchievementsQueue();
    });
}

Ref<Box> QBAchievementsDisplay::newNotificationForAchievement(const Achievement& achievement) const {
    const AchievementInfo& info = achievement.info;
    const StyleSheet* sheet = params_.stylesheet;
    // Not on the stage, so that nothing is left there if a style or the image cannot be found.
    const auto content = std::make_shared<Group>();
    addNoticeText(*content, info.titleLabel.empty() ? info.title : info.titleLabel, info.titleOptions, params_.title,
                  sheet);
    addNoticeText(*content, info.descriptionLabel.empty() ? info.description : info.descriptionLabel,
                  info.descriptionOptions, params_.description, sheet);
    if (info.image)
        content->add(QBStyle::newPicture(info.image))->setPosition({params_.imageXOffset, params_.imageYOffset});

    content->anchorChildren = true;
    content->anchorX = params_.anchorX;
    content->anchorY = params_.anchorY;
    // Comes after the two anchors so that the reference point wins over them.
    if (params_.referencePoint) content->setAnchor(*params_.referencePoint);
    content->setPosition({params_.notificationXOffset, params_.notificationYOffset});

    Ref<Box> box = QBStyle::newBox({.style = noticeStyle(params_.boxStyle, sheet, &StyleSheet::box),
                                    .width = params_.boxWidth,
                                    .height = params_.boxHeight});
    box->insert(content);
    return box;
}

void QBAchievementsDisplay::setDisplayNotification(bool displayNotification) {
    params_.displayNotification = displayNotification;
    // The opposite value goes to the manager, so that a completion is announced by this display or
    // by the game network, not by both.
    if (params_.achievementsManager) params_.achievementsManager->setShowBanner(!displayNotification);
}

std::optional<Achievement> QBAchievementsDisplay::dequeueAchievement() {
    if (queue_.empty()) return std::nullopt;
    Achievement oldest = std::move(queue_.front());
    queue_.pop_front();
    return oldest;
}

void QBAchievementsDisplay::checkAchievementsQueue() {
    if (notification_) return;
    if (const auto next = dequeueAchievement()) displayAchievement(*next);
}

void QBAchievementsDisplay::onRemoved() {
    // Listening ends first and the queue is emptied before the moves are cancelled, which leaves
    // nothing that could bring up another notice on a removed display.
    onStop();
    queue_.clear();
    cancelAllTransitions();
}

void QBAchievementsDisplay::animate(const Weak<DisplayObject>& notice, const std::string& transitionId,
                                    const NoticeAnimation& animation, std::function<void()> then) {
    // A missing type counts as a move. With `none`, neither `onStart` nor `onComplete` of the
    // record is called.
    if (animation.animationType.value_or(NoticeAnimation::Type::move) != NoticeAnimation::Type::move) return then();
    const auto finish = [this, onComplete = animation.onComplete, then = std::move(then)] {
        if (onComplete) onComplete();
        // The caller's `onComplete` has just run and may have removed the display, in which case
        // the chain of notices must end here.
        if (!isRemoved() && then) then();
    };
    startTransition(transitionId, notice,
                    {.x = animation.x,
                     .y = animation.y,
                     .time = animation.animationTime.value_or(0ms),
                     .delay = animation.animationDelay.value_or(0ms),
                     .onStart = animation.onStart,
                     .onComplete = finish});
}

}  // namespace qb
