#pragma once

#include <span>
#include <vector>

#include "game/config/Constants.hpp"

namespace mellotop {

enum class DecorationType {
    kDecor,
    kTopper,
    kBackground,  ///< A letter balloon.
};

/// One thing that can be put on the waffle.
struct DecorationInfo {
    int index = 0;  ///< Its place among those of its type, from 1.
    DecorationType type = DecorationType::kDecor;
    std::string name;  ///< Its frame, or its letter.
    bool isNotEadible = false;
};

/// The catalogue of decorations, toppers and letter balloons. What it builds lies on top of the stage.
class DecorateManager {
public:
    DecorateManager();

    std::span<const DecorationInfo> getDecorInfo() const { return decor_; }
    std::span<const DecorationInfo> getTopperInfo() const { return toppers_; }
    std::span<const DecorationInfo> getLetterInfo() const { return letters_; }
    std::span<const DecorationInfo> getInfo(DecorationType type) const;

    /// The thing itself. Each balloon takes the next colour.
    Ref<DisplayObject> getItem(const DecorationInfo& info);
    /// The thing on its tile, as the picker shows it.
    Ref<Group> getIcon(const DecorationInfo& info) const;

private:
    std::vector<DecorationInfo> decor_, toppers_, letters_;
    std::size_t balloonCount_ = 0;
};

inline DecorateManager& decorateManager() { return require<DecorateManager>(); }

}  // namespace mellotop
