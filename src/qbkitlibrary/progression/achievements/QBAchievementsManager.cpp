/*
 * Tracks some achievements of the current level and completes them as events are posted. Progress
 * lives in a stored JSON table, with a copy in each achievement's `savedInfo`, while the level
 * lives in the settings. A post finds its achievements through the buffer's lookup table, which is
 * built on first need, and both posts and completions change progress through `changeProgress`.
 * Lists and buffer point into `config_.achievements`, so that vector must not be resized while
 * they are in use.
 */
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

bool isCompletedAchievement(const Achievement* achievement) { return achievement->savedInfo.completed; }

}  // namespace

QBAchievementsManager::QBAchievementsManager(QBAchievementsManagerConfig config)
    : config_(std::move(config)), table_(config_.json) {
    init();
}

void QBAchievementsManager::init() {
    int position = 0;
    for (Achievement& achievement : config_.achievements) {
        ++position;
        // Positions count from 1, so a third achievement without an id gets "3".
        if (achievement.id.empty()) achievement.id = std::to_string(position);
    }
    // Cleaning also loads: each change starts from the table's record and copies the result into
    // `savedInfo`. Saving before it would store the uncleaned values.
    clean();
    save();
    getCurrentLevel();
    showBanner_ = true;
}

void QBAchievementsManager::reset() {
    // The buffer was chosen by the old level and completions; the next call that needs it builds a
    // new one.
    buffer_.reset();
    table_.edit([](Json& table) { table = Json::object(); });
    for (Achievement& achievement : config_.achievements) achievement.savedInfo = {};
    setCurrentLevel(0);
}

void QBAchievementsManager::clean() {
    for (Achievement& achievement : config_.achievements) changeProgress(achievement, &Achievement::clean);
}

void QBAchievementsManager::postEvent(const std::string& event, const AchievementValue& value) {
    // Only tracked achievements can hear the event; for the others the value is lost, not kept for
    // later.
    const auto& lookup = getCurrentAchievements().eventsLookupTable;
    if (!lookup.contains(event)) return;
    const auto observe = [event, value](Achievement& stored) {
        if (!stored.savedInfo.completed) stored.observe(event, value);
    };
    List completed;
    for (const Achievement* achievement : lookup.at(event)) {
        if (isCompletedAchievement(achievement)) continue;
        changeProgress(own(achievement), observe);
        // A table that could be read only now may know of an earlier completion.
        if (achievement->conditionsHold() && !isCompletedAchievement(achievement)) completed.push_back(achievement);
    }
    // Completed after the loop, so that they share one event, and because a listener that rebuilds
    // the buffer would destroy the list being walked.
    if (!completed.empty()) complete(completed);
}

int QBAchievementsManager::getCurrentLevel() const {
    if (const auto level = settings().readAs<int>(config_.currentLevelKey)) return *level;
    // While the settings cannot be read, a 0 written now would later replace the player's real level.
    if (!settings().isProvisional()) setCurrentLevel(0);
    return 0;
}

void QBAchievementsManager::setCurrentLevel(int level) const { settings().write(config_.currentLevelKey, level); }

int QBAchievementsManager::totalLevels() const {
    int highest = 0;
    for (const Achievement& achievement : config_.achievements) highest = std::max(highest, achievement.level);
    return highest;
}

void QBAchievementsManager::updateLevel() const {
    const int level = getCurrentLevel();
    const List achievements = getAchievementsForLevel(level);
    // `all_of` is true for an empty list, so without the first test each call beyond the last
    // level would raise the level again.
    if (achievements.empty() || !std::ranges::all_of(achievements, isCompletedAchievement)) return;
    setCurrentLevel(level + 1);
    runtime().dispatchEvent(AchievementsEvent{AchievementsEvent::Phase::levelup});
}

QBAchievementsManager::List QBAchievementsManager::getAchievementsForLevel(int level) const {
    List list;
    for (const Achievement& achievement : config_.achievements) {
        if (achievement.level == level) list.push_back(&achievement);
    }
    return list;
}

const QBAchievementsManager::Buffer& QBAchievementsManager::getCurrentAchievements(bool reload) {
    if (buffer_ && !reload) return *buffer_;
    buffer_.emplace();
    if (!config_.achievementsBufferSize) return *buffer_;
    for (const Achievement* achievement : getAchievementsForLevel(getCurrentLevel())) {
        if (isCompletedAchievement(achievement)) continue;
        track(own(achievement));
        // Tested after tracking, so a size below 1 still tracks one. With size 2 and A already
        // completed, B and C are tracked and D is left out.
        if (std::ssize(buffer_->achievements) >= *config_.achievementsBufferSize) break;
    }
    return *buffer_;
}

QBAchievementsManager::List QBAchievementsManager::getCurrentCompletedAchievements() {
    List completed;
    std::ranges::copy_if(getCurrentAchievements().achievements, std::back_inserter(completed), isCompletedAchievement);
    return completed;
}

Achievement& QBAchievementsManager::own(const Achievement* achievement) {
    auto& all = config_.achievements;
    // `std::less` orders even pointers from outside the vector, where a plain `<` would promise
    // nothing. A copy of an achievement fails this test, even with the same id.
    const bool isOwn =
        std::less_equal<>()(all.data(), achievement) && std::less<>()(achievement, all.data() + all.size());
    expect(isOwn, "ERROR : QBAchievementsManager : {} is not one of this manager's achievements", achievement->id);
    return all[static_cast<std::size_t>(achievement - all.data())];
}

void QBAchievementsManager::changeProgress(Achievement& achievement, std::function<void(Achievement&)> change) {
    // The edit carries its own copy of the achievement and of the change, so it can run again
    // later. It starts from the table's record, not from `savedInfo`, so that progress read late
    // is built upon and not overwritten.
    auto edit = [stored = achievement, change = std::move(change)](Json& table) mutable {
        stored.savedInfo = AchievementProgress::fromJson(memberOf(table, stored.id));
        change(stored);
        table[stored.id] = stored.savedInfo.toJson();
    };
    table_.edit(std::move(edit), Save::later);
    achievement.savedInfo = AchievementProgress::fromJson(memberOf(table_.get(), achievement.id));
}

void QBAchievementsManager::track(Achievement& achievement) {
    buffer_->achievements.push_back(&achievement);
    // `events` returns a set, so an achievement that names an event in several stages is listed
    // once and takes each post once.
    for (const std::string& event : achievement.events()) buffer_->eventsLookupTable[event].push_back(&achievement);
    changeProgress(achievement, [](Achievement& stored) { stored.savedInfo.open = true; });
}

void QBAchievementsManager::complete(const List& achievements) {
    for (const Achievement* achievement : achievements) {
        changeProgress(own(achievement), [](Achievement& stored) { stored.savedInfo.completed = true; });
        analytics().sendEventHit("QB-Achievement", "Complete Achievement", achievement->id);
    }
    // Sent after all of them are marked, so a listener finds the whole list completed.
    runtime().dispatchEvent(AchievementsEvent{AchievementsEvent::Phase::completed, achievements, showBanner_});
}

}  // namespace qb
