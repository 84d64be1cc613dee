#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"

/// The choices of the screening vote, and what follows each.
namespace qb::ScreeningStars {

/// Opens the rating prompt on the vote's stack.
PromptAction rateAction();
/// Thanks the player, and reports that there will be no rating.
PromptAction thankAction();
/// Opens the store's rating page at once.
PromptAction directRate();

/// Five stars: thanks for the first three, the rating prompt for the others.
std::vector<Star> defaultStars();
/// One star for each entry of a remote list, which takes what it lacks from the local star of that number or, beyond
/// those, from the last. Anything but a list of entries leaves the local stars as they are.
std::vector<Star> withRemoteStars(const std::vector<Star>& local, const Json& starsConfig);

}  // namespace qb::ScreeningStars
