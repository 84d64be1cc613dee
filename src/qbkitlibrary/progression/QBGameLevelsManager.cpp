/*
 * Keeps the list of game levels, the current level and the locks, and saves them after each
 * change. initWithParams must come first: it reads the record, merges it into the given levels and
 * chooses how commit saves. Normally the whole record is written; after a blocked read only the
 * differences from an assumed record are laid over the stored one.
 */
#include "qbkitlibrary/progression/QBGameLevelsManager.hpp"

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

/// Gives the stored record the current level and the levels' values in which the other two differ.
void layChangesOver(Json& stored, const Json& before, const Json& after) {
    if (after["currentLevel"] != before["currentLevel"]) stored["currentLevel"] = after["currentLevel"];
    Json& levels = stored["levels"];
    if (!levels.is_array()) levels = Json::array();
    // If only the lock of level 2 changed, only that value is written and the other stored values
    // stay. Both records need the same number of levels, which holds because currentRecord fills
    // them from one list.
    for (std::size_t i = 0; i < after["levels"].size(); ++i) {
        if (!levels[i].is_object()) levels[i] = after["levels"][i];
        for (const auto& [key, value] : after["levels"][i].items()) {
            if (value != memberOf(before["levels"][i], key)) levels[i][key] = value;
        }
    }
}

}  // namespace

void QBGameLevelsManager::initWithParams(QBGameLevelsManagerParams params) {
    place_ = {std::move(params.key), std::move(params.saveFilename)};
    levels_ = std::move(params.levels);
    Json record;
    const bool isBlocked = place_.readInto(record) == ReadStatus::blocked;
    currentLevel_ = integerOf(record, "currentLevel").value_or(params.initialLevel);
    // Saved entries beyond the given levels are kept and written back: with five saved and three
    // given, the last two survive.
    savedLevels_ = memberOf(record, "levels").is_array() ? record["levels"] : Json::array();

    for (std::size_t i = 0; i < levels_.size(); ++i) {
        GameLevel& level = levels_[i];
        // Indexes count from 1. Of three levels, the first has no previous index and the last no
        // next one.
        level.index = static_cast<int>(i) + 1;
        level.previousIndex = i > 0 ? std::optional(level.index - 1) : std::nullopt;
        level.nextIndex = i + 1 < levels_.size() ? std::optional(level.index + 1) : std::nullopt;
        if (savedLevels_[i].is_object()) level.savedInfos = savedLevels_[i];
        // A saved lock wins over the one in the parameters.
        level.locked = flagOf(level.savedInfos, "locked").value_or(level.locked);
    }
    assumedRecord_.reset();
    // What a blocked read gives, if anything, may not be the stored record: only changes are laid over that one.
    if (isBlocked) {
        assumedRecord_.emplace(currentRecord());
    } else {
        commit();
    }
}

bool QBGameLevelsManager::setLevel(int index) {
    // The number is stored without a range check; goTo is the call that checks it.
    currentLevel_ = index;
    commit();
    return true;
}

bool QBGameLevelsManager::setLevel(const std::string& name) {
    const auto index = levelIndexByName(name);
    expect(index, "ERROR : QBGameLevelsManager : setLevel - number expected got nil instead.");
    return setLevel(*index);
}

GameLevel* QBGameLevelsManager::getLevelForIndex(int index) {
    // The pointer leads into the list, so it must not be kept across initWithParams.
    return index >= 1 && index <= std::ssize(levels_) ? &levels_[static_cast<std::size_t>(index - 1)] : nullptr;
}

GameLevel* QBGameLevelsManager::getLevelForName(const std::string& name) {
    return getLevelForIndex(levelIndexByName(name).value_or(0));
}

std::optional<int> QBGameLevelsManager::levelIndexByName(const std::string& name) const {
    // The search runs from the back, so the last of several equal names wins: for one at 1 and 3
    // the result is 3.
    const auto found = std::ranges::find(levels_.rbegin(), levels_.rend(), name, &GameLevel::name);
    return name.empty() || found == levels_.rend() ? std::nullopt : std::optional(found->index);
}

void QBGameLevelsManager::setLevelLockedByIndex(int index, bool locked) {
    if (GameLevel* level = getLevelForIndex(index)) {
        level->locked = locked;
    } else if (index >= 1 && std::cmp_less_equal(index, savedLevels_.size())) {
        if (Json& saved = savedLevels_[static_cast<std::size_t>(index - 1)]; saved.is_object())
            saved["locked"] = locked;
    }
    commit();
}

void QBGameLevelsManager::setLevelLockedByName(const std::string& name, bool locked) {
    if (const auto index = levelIndexByName(name)) setLevelLockedByIndex(*index, locked);
}

void QBGameLevelsManager::commit() {
    const Json record = currentRecord();
    if (!assumedRecord_) {
        place_.write(record);
        return;
    }
    const auto change = [before = *assumedRecord_, record](Json& stored) { layChangesOver(stored, before, record); };
    // The assumed record moves on only after a successful edit, so a change that failed is tried
    // again with the next commit.
    if (place_.edit(change)) *assumedRecord_ = record;
}

Json QBGameLevelsManager::currentRecord() {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // The locks are copied into the saved values here, so a change to a level reaches the
        // record at the next commit.
        levels_[i].savedInfos["locked"] = levels_[i].locked;
        savedLevels_[i] = levels_[i].savedInfos;
    }
    return {{"currentLevel", currentLevel_}, {"levels", savedLevels_}};
}

bool QBGameLevelsManager::goTo(int index, bool unlock) {
    GameLevel* level = getLevelForIndex(index);
    if (!level || (level->locked && !unlock)) return false;
    // Unlocked before setLevel, whose commit then saves both changes at once.
    level->locked = false;
    return setLevel(index);
}

}  // namespace qb
