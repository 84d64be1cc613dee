#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/progression/RecordPlace.hpp"

namespace qb {

/// A number, or any record that its category's comparison can order.
using Score = engine::Json;

enum class ScoreOrder { kSortDescending, kSortAscending };

struct ScoreCategoryConfig {
    /// Whether the first score goes before the second.
    using Comparison = std::function<bool(const Score&, const Score&)>;
    struct Leaderboard {
        std::string id;   ///< Of the game network's configuration; nothing is posted without one.
        std::string key;  ///< The member that is posted, where scores are records.
    };

    std::size_t size = 10;
    std::variant<ScoreOrder, Comparison> sort = ScoreOrder::kSortDescending;
    std::vector<Score> initialScores;
    Leaderboard leaderboard;
};

struct QBHighScoresManagerConfig {
    std::map<std::string, ScoreCategoryConfig> categories;
    std::optional<std::string> filename;  ///< Keeps the scores there, not in the settings.
    std::string settingsKey = "kHighScoresSettingsKey";
};

/// Keeps the latest and the best scores of each category, and posts every new one to the category's leaderboard.
class QBHighScoresManager {
public:
    struct CategoryInfo {
        std::vector<Score> scores;      ///< Newest first.
        std::vector<Score> highScores;  ///< Best first.
    };

    explicit QBHighScoresManager(QBHighScoresManagerConfig config);

    /// The defaults for a category that is not listed.
    ScoreCategoryConfig getConfigForCategory(const std::string& category) const;
    /// Both lists; a category that has no usable record is reset first.
    CategoryInfo getInfoForCategory(const std::string& category) const;
    std::vector<Score> getScoresForCategory(const std::string& category) const;
    std::vector<Score> getHighScoresForCategory(const std::string& category) const;

    void addScoreToCategory(const std::string& category, const Score& score) const;
    /// Goes back to the initial scores.
    void resetCategory(const std::string& category) const;

private:
    std::map<std::string, ScoreCategoryConfig> categories_;
    RecordPlace place_;
};

}  // namespace qb
