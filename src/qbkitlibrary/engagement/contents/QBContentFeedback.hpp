#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"

namespace qb::QBContentFeedback {

/// The content that asks for feedback: the screening vote or, where the remote settings say so, the rating prompt.
ContentConfig route(PromptParams params);

/// The first style sheet that one of the stars opens the rating prompt with, if there is one.
StylesheetRef customRatingStylesheet(const std::vector<Star>& stars);

}  // namespace qb::QBContentFeedback
