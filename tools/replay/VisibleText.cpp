#include "replay/VisibleText.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Text.hpp"

namespace replay {
namespace {

/// Walks back to front, so the frontmost match is the one that stays in `found`.
void search(const engine::DisplayObject& object, std::string_view words, std::optional<engine::Point>& found) {
    if (!object.isVisible || object.alpha <= 0) return;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
        group->forEachChild([&](const engine::DisplayObject& child) { search(child, words, found); });
    } else if (const auto* label = dynamic_cast<const engine::Text*>(&object)) {
        std::string text = label->text();
        std::ranges::replace(text, '\n', ' ');
        const engine::Point center = label->contentBounds().center();
        if (text.find(words) != std::string::npos && engine::viewport().visible.contains(center)) found = center;
    }
}

}  // namespace

std::optional<engine::Point> findVisibleText(std::string_view words) {
    std::optional<engine::Point> found;
    if (engine::hasRuntime()) {
        search(engine::stage(), words, found);
        search(engine::stage().nativeLayer(), words, found);
    }
    return found;
}

}  // namespace replay
