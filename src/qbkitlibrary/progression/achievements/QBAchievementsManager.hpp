#pragma once

#include "qbkitlibrary/progression/achievements/Achievement.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

struct QBAchievementsManagerConfig {
    std::vector<Achievement> achievements;
    /// How many achievements of the current level are tracked at once, at least one; none when left out.
    std::optional<int> achievementsBufferSize;
    std::string currentLevelKey = "QBAchievementsManagerCurrentLevel";
    std::string json = "QBAchievementsManagerFile.json";
};

/// Completes achievements as the game posts its events. Progress is saved at the start, on suspend and exit and on
/// demand, never for a single post.
class QBAchievementsManager : public engine::Owner {
public:
    using List = std::vector<const Achievement*>;

    /// The achievements that are being tracked.
    struct Buffer {
        List achievements;
        std::map<std::string, List> eventsLookupTable;
    };

    explicit QBAchievementsManager(QBAchievementsManagerConfig config);

    /// Loads, cleans and saves the progress.
    void init();
    void save() { table_.save(); }
    /// Forgets all progress and goes back to level 0.
    void reset();
    /// Sets every condition that does not persist back to 0.
    void clean();

    /// Tells the tracked achievements what has happened, and completes those whose conditions now hold.
    void postEvent(const std::string& event, const AchievementValue& value);
    /// Completes one of this manager's achievements whatever its conditions say, even a second time.
    void forceCompleteAchievement(const Achievement& achievement) { complete({&achievement}); }
    bool showBanner() const { return showBanner_; }
    void setShowBanner(bool showBanner) { showBanner_ = showBanner; }

    int getCurrentLevel() const;
    void setCurrentLevel(int level) const;
    /// The highest level of any achievement.
    int totalLevels() const;
    /// Goes up one level if the current one has achievements and all of them are completed.
    void updateLevel() const;
    List getAchievementsForLevel(int level) const;

    /// The first achievements of the current level that were not completed when the buffer was last built.
    const Buffer& getCurrentAchievements(bool reload = false);
    List getCurrentCompletedAchievements();
    /// Builds the buffer anew; neither a completion nor a new level does so.
    void updateCurrentAchievements() { getCurrentAchievements(true); }

    // Percentages, each the mean of its parts. They can exceed 100.
    static double getConditionCompletePercent(const AchievementCondition& condition, const ConditionProgress& progress);
    static double getConditionsCompletePercent(const Conditions& conditions, const ConditionsProgress& progress);
    static double getSequentialConditionsCompletePercent(const std::vector<Conditions>& stages,
                                                         const std::vector<ConditionsProgress>& progress);
    static double getAchievementCompletePercent(const Achievement& achievement);
    /// Counts only the conditions that persist.
    static double getPersistAchievementCompletePercent(const Achievement& achievement);

private:
    /// Hands out an achievement of the list for a change.
    Achievement& own(const Achievement* achievement);
    /// Changes the progress that the table holds, and takes the result over. On a table that could not be read yet the
    /// change is made again later, so it captures by value.
    void changeProgress(Achievement& achievement, std::function<void(Achievement&)> change);
    void track(Achievement& achievement);
    void complete(const List& achievements);

    QBAchievementsManagerConfig config_;
    StoredTable table_;
    std::optional<Buffer> buffer_;
    bool showBanner_ = true;
};

}  // namespace qb
