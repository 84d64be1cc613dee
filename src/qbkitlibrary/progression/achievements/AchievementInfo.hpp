#pragma once

#include "qbkitlibrary/i18n/TextOptions.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

/// What an achievement's notice shows; each part may be left out. The texts are translated.
struct AchievementInfo {
    std::string title;
    std::string titleLabel;  ///< Wins over `title`.
    TextOptions titleOptions;
    std::string description;
    std::string descriptionLabel;  ///< Wins over `description`.
    TextOptions descriptionOptions;
    ImageReference image;
};

}  // namespace qb
