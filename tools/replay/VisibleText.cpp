#include "replay/VisibleText.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Text.hpp"
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

namespace replay {
namespace {

/// The centre of the frontmost object on the screen that `matches`, walking back to front so that the frontmost match
/// is the one that stays. A group that matches is not looked into.
template <typename Matches>
std::optional<engine::Point> findVisible(const Matches& matches) {
    std::optional<engine::Point> found;
    const auto search = [&](const auto& self, const engine::DisplayObject& object) -> void {
        if (!object.isVisible || object.alpha <= 0) return;
        if (matches(object)) {
            const engine::Point center = object.contentBounds().center();
            if (engine::viewport().visible.contains(center)) found = center;
        } else if (const auto* group = dynamic_cast<const engine::Group*>(&object)) {
            group->forEachChild([&](const engine::DisplayObject& child) { self(self, child); });
        }
    };
    if (engine::hasRuntime()) {
        search(search, engine::stage());
        search(search, engine::stage().nativeLayer());
    }
    return found;
}

}  // namespace

std::optional<engine::Point> findVisibleText(std::string_view words) {
    return findVisible([&](const engine::DisplayObject& object) {
        const auto* label = dynamic_cast<const engine::Text*>(&object);
        if (!label) return false;
        std::string text = label->text();
        std::ranges::replace(text, '\n', ' ');
        return text.find(words) != std::string::npos;
    });
}

std::optional<engine::Point> findVisibleButton(std::string_view id) {
    return findVisible([&](const engine::DisplayObject& object) {
        const auto* button = dynamic_cast<const qb::PushButton*>(&object);
        return button && button->id() == id;
    });
}

}  // namespace replay
