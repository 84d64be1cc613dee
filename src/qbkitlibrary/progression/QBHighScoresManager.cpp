/*
 * Keeps the latest and the best scores of each category in one JSON table, which is read from its
 * place on every call; the manager itself holds only configuration. A new score is posted first,
 * then put into both lists inside `RecordPlace::edit`, sorted and cut to the category's size. An
 * edit may run again after its method has returned, so each one captures copies and judges by the
 * table it is handed.
 */
#include "qbkitlibrary/progression/QBHighScoresManager.hpp"

#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

using CategoryInfo = QBHighScoresManager::CategoryInfo;

// Both sorts are stable, so equal scores keep the order in which they stood.
void sortScores(std::vector<Score>& scores, const ScoreCategoryConfig& config) {
    if (const auto* order = std::get_if<ScoreOrder>(&config.sort)) {
        const bool ascends = *order == ScoreOrder::kSortAscending;
        // Descending order swaps the operands instead of negating `a < b`: equal scores must
        // compare false both ways, or the sort has no valid order to work with.
        std::ranges::stable_sort(scores, [&](const Score& a, const Score& b) { return ascends ? a < b : b < a; });
    } else {
        const auto& comparison = std::get<ScoreCategoryConfig::Comparison>(config.sort);
        expect(comparison, "ERROR : QBHighScoresManager : sortScore - function expected got nil instead");
        std::ranges::stable_sort(scores, comparison);
    }
}

// A record without a numeric member under the key is still posted, but with no value, as
// converting a string, say, would throw.
void postScore(const ScoreCategoryConfig::Leaderboard& board, const Score& score) {
    if (board.id.empty()) return;
    const Json& value = board.key.empty() ? score : memberOf(score, board.key);
    gameNetwork().postHighScore(board.id, value.is_number() ? std::optional(value.get<double>()) : std::nullopt);
}

std::vector<Score> storedScores(const Json& list) {
    return list.is_array() ? list.get<std::vector<Score>>() : std::vector<Score>();
}

// Only a category that is not an object counts as missing. If just one of its lists is damaged,
// that one comes back empty and the other survives.
std::optional<CategoryInfo> storedCategory(const Json& table, const std::string& category) {
    const Json& record = memberOf(table, category);
    if (!record.is_object()) return std::nullopt;
    return CategoryInfo{storedScores(memberOf(record, "scores")), storedScores(memberOf(record, "highScores"))};
}

Json categoryRecord(const CategoryInfo& info) { return {{"scores", info.scores}, {"highScores", info.highScores}}; }

// The recent list keeps the configured order, and only the best list is sorted. Neither is cut to
// size before the first score is added.
CategoryInfo initialCategory(const ScoreCategoryConfig& config) {
    CategoryInfo info{config.initialScores, config.initialScores};
    sortScores(info.highScores, config);
    return info;
}

// Integers and floating-point numbers share one type name, so they can stand in the same list.
void addScore(CategoryInfo& info, const Score& score, const ScoreCategoryConfig& config) {
    // An entry of another kind is damage, and would either upset the comparison or top the list for good.
    std::erase_if(info.highScores,
                  [&](const Score& best) { return std::string_view(best.type_name()) != score.type_name(); });
    info.scores.insert(info.scores.begin(), score);
    // Added at the end, so the stable sort leaves it behind older equal scores: with a size of 3
    // and a descending list of 9, 7, 7, another 7 comes fourth and is cut off.
    info.highScores.push_back(score);
    sortScores(info.highScores, config);
    // The smaller of the two sizes is taken because `resize` to a larger one would fill the list
    // up with null scores.
    for (auto* list : {&info.scores, &info.highScores}) list->resize(std::min(list->size(), config.size));
}

}  // namespace

QBHighScoresManager::QBHighScoresManager(QBHighScoresManagerConfig config)
    : categories_(std::move(config.categories)), place_{std::move(config.settingsKey), std::move(config.filename)} {}

ScoreCategoryConfig QBHighScoresManager::getConfigForCategory(const std::string& category) const {
    return categories_.contains(category) ? categories_.at(category) : ScoreCategoryConfig{};
}

// Although const, this may write: the first complete read of a category without a record also
// stores its initial lists.
QBHighScoresManager::CategoryInfo QBHighScoresManager::getInfoForCategory(const std::string& category) const {
    Json table;
    const ReadStatus status = place_.readInto(table);
    if (const auto stored = storedCategory(table, category)) return *stored;
    CategoryInfo initial = initialCategory(getConfigForCategory(category));
    // Started only where it is still missing when saved, as a lock may have hidden it from the read above.
    if (status == ReadStatus::complete) {
        place_.edit([category, record = categoryRecord(initial)](Json& stored) {
            if (!storedCategory(stored, category)) stored[category] = record;
        });
    }
    return initial;
}

std::vector<Score> QBHighScoresManager::getScoresForCategory(const std::string& category) const {
    return getInfoForCategory(category).scores;
}

std::vector<Score> QBHighScoresManager::getHighScoresForCategory(const std::string& category) const {
    return getInfoForCategory(category).highScores;
}

void QBHighScoresManager::addScoreToCategory(const std::string& category, const Score& score) const {
    const ScoreCategoryConfig config = getConfigForCategory(category);
    postScore(config.leaderboard, score);
    place_.edit([category, config, score](Json& table) {
        // A category that has no record yet starts from its initial scores, and the new score
        // competes with them.
        CategoryInfo info = storedCategory(table, category).value_or(initialCategory(config));
        addScore(info, score, config);
        table[category] = categoryRecord(info);
    });
}

void QBHighScoresManager::resetCategory(const std::string& category) const {
    const Json record = categoryRecord(initialCategory(getConfigForCategory(category)));
    place_.edit([category, record](Json& table) { table[category] = record; });
}

}  // namespace qb
