#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/progression/RecordPlace.hpp"

namespace qb {

struct GameLevel {
    std::string name;     ///< Optional; of two levels with one name, the later has it.
    bool locked = false;  ///< Holds until the stored record says otherwise.
    /// The application's own data, saved with the lock at each commit. What is given here is only where it starts.
    engine::Json savedInfos = engine::Json::object();

    // Filled in by the manager, and counted from 1.
    int index = 0;
    std::optional<int> previousIndex;
    std::optional<int> nextIndex;
};

struct QBGameLevelsManagerParams {
    std::string key = "QBGameLevelsManager";
    int initialLevel = 1;
    std::vector<GameLevel> levels;            ///< In the order of play.
    std::optional<std::string> saveFilename;  ///< Keeps the record there, not under `key` in the settings.
};

/// Remembers which of a game's levels is the current one and which are locked.
class QBGameLevelsManager {
public:
    explicit QBGameLevelsManager(QBGameLevelsManagerParams params = {}) { initWithParams(std::move(params)); }

    /// Starts anew from the parameters and the stored record, and saves.
    void initWithParams(QBGameLevelsManagerParams params);

    /// Makes a level the current one, even one that is locked or does not exist, and saves.
    bool setLevel(int index);
    /// The same by a name, which must be known.
    bool setLevel(const std::string& name);
    /// The current level, or null.
    GameLevel* getLevel() { return getLevelForIndex(currentLevel_); }
    GameLevel* getLevelForIndex(int index);
    GameLevel* getLevelForName(const std::string& name);
    std::optional<int> levelIndexByName(const std::string& name) const;

    /// Each says whether it has moved: not beyond the ends, and onto a locked level only when told to unlock it.
    bool goToNextLevel(bool unlock = false) { return goTo(currentLevel_ + 1, unlock); }
    bool goToPreviousLevel(bool unlock = false) { return goTo(currentLevel_ - 1, unlock); }

    void setLevelLockedByIndex(int index, bool locked);
    void setLevelLockedByName(const std::string& name, bool locked);
    /// Saves the record.
    void commit();

private:
    bool goTo(int index, bool unlock);
    /// The record as this run knows it.
    engine::Json currentRecord();

    RecordPlace place_;
    std::vector<GameLevel> levels_;
    engine::Json savedLevels_;  // Longer than the list when the game once had more levels.
    int currentLevel_ = 1;
    /// Set when the stored record could not be read at the start: only what has changed since this is saved over it.
    std::optional<engine::Json> assumedRecord_;
};

}  // namespace qb
