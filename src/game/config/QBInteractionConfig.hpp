#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"

namespace mellotop {

/// The rules that the game asks for, and the facts that it reports for them.
namespace interactions {

inline constexpr const char* firstInteraction = "firstInteraction";
inline constexpr const char* feedbackInteraction = "feedbackInteraction";

inline const Fact unlockedFirstIngredient{"unlockedFirstIngredient"};
inline const Fact displayedFirstIngredientRating{"displayedFirstIngredientRating"};

}  // namespace interactions

/// The game's rating texts.
QBRatingConfig ratingConfig();
/// When the game asks for feedback.
QBInteractionConfig interactionConfig();

}  // namespace mellotop
