#include "qbkitlibrary/progression/QBHighScoresManager.hpp"

#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

void sortScores(std::vector<Score>& scores, const ScoreCategoryConfig& config) {
    if (const auto* order = std::get_if<ScoreOrder>(&config.sort)) {
        const bool ascends = *order == ScoreOrder::kSortAscending;
        std::ranges::stable_sort(scores, [&](const Score& a, const Score& b) { return ascends ? a < b : b < a; });
    } else {
        const auto& comparison = std::get<ScoreCategoryConfig::Comparison>(config.sort);
        expect(comparison, "ERROR : QBHighScoresManager : sortScore - function expected got nil instead");
        std::ranges::stable_sort(scores, comparison);
    }
}

void postScore(const ScoreCategoryConfig::Leaderboard& board, const Score& score) {
    if (board.id.empty()) return;
    const Json& value = board.key.empty() ? score : memberOf(score, board.key);
    gameNetwork().postHighScore(board.id, value.is_number() ? std::optional(value.get<double>()) : std::nullopt);
}

std::vector<Score> storedScores(const Json& list) {
    return list.is_array() ? list.get<std::vector<Score>>() : std::vector<Score>();
}

}  // namespace

QBHighScoresManager::QBHighScoresManager(QBHighScoresManagerConfig config)
    : categories_(std::move(config.categories)), place_{std::move(config.settingsKey), std::move(config.filename)} {}

ScoreCategoryConfig QBHighScoresManager::getConfigForCategory(const std::string& category) const {
    return categories_.contains(category) ? categories_.at(category) : ScoreCategoryConfig{};
}

QBHighScoresManager::CategoryInfo QBHighScoresManager::getInfoForCategory(const std::string& category) const {
    const Json record = memberOf(place_.read(), category);
    if (record.is_object())
        return {storedScores(memberOf(record, "scores")), storedScores(memberOf(record, "highScores"))};
    if (!place_.isBlocked()) resetCategory(category);
    return initialInfo(category);
}

std::vector<Score> QBHighScoresManager::getScoresForCategory(const std::string& category) const {
    return getInfoForCategory(category).scores;
}

std::vector<Score> QBHighScoresManager::getHighScoresForCategory(const std::string& category) const {
    return getInfoForCategory(category).highScores;
}

void QBHighScoresManager::addScoreToCategory(const std::string& category, const Score& score) const {
    const ScoreCategoryConfig config = getConfigForCategory(category);
    CategoryInfo info = getInfoForCategory(category);
    postScore(config.leaderboard, score);

    // An entry of another kind is damage, and would either upset the comparison or top the list for good.
    std::erase_if(info.highScores,
                  [&](const Score& best) { return std::string_view(best.type_name()) != score.type_name(); });
    info.scores.insert(info.scores.begin(), score);
    info.highScores.push_back(score);
    sortScores(info.highScores, config);
    for (auto* list : {&info.scores, &info.highScores}) list->resize(std::min(list->size(), config.size));
    store(category, info);
}

void QBHighScoresManager::resetCategory(const std::string& category) const { store(category, initialInfo(category)); }

QBHighScoresManager::CategoryInfo QBHighScoresManager::initialInfo(const std::string& category) const {
    const ScoreCategoryConfig config = getConfigForCategory(category);
    CategoryInfo info{config.initialScores, config.initialScores};
    sortScores(info.highScores, config);
    return info;
}

void QBHighScoresManager::store(const std::string& category, const CategoryInfo& info) const {
    Json table = place_.read();
    table[category] = {{"scores", info.scores}, {"highScores", info.highScores}};
    place_.write(table);
}

}  // namespace qb
