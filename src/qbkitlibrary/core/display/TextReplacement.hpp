#pragma once

#include <functional>

#include "engine/display/Text.hpp"

namespace qb {

/// Provided where bitmap fonts take the place of the platform's own, for the modules below the display toolkit.
struct TextReplacement {
    /// Gives a text that takes a fill colour.
    std::function<engine::Ref<engine::DisplayObject>(const engine::TextParams&)> newText;
};

}  // namespace qb
