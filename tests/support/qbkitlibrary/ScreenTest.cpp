#include "support/qbkitlibrary/ScreenTest.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

template <class Kind>
void collectShown(const Group& group, std::vector<Ref<Kind>>& shown) {
    for (const auto& child : group.children()) {
        if (!child->isVisible || child->alpha <= 0) continue;
        if (const auto* inner = dynamic_cast<Group*>(child.get())) collectShown(*inner, shown);
        const auto match = std::dynamic_pointer_cast<Kind>(child);
        if (match && screen().bounds().contains(match->contentBounds().center())) shown.push_back(match);
    }
}

template <class Kind>
std::vector<Ref<Kind>> allShown() {
    std::vector<Ref<Kind>> shown;
    collectShown(stage(), shown);
    return shown;
}

template <class Kind>
Ref<DisplayObject> frontmostShown(auto isMeant) {
    const auto shown = allShown<Kind>();
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](const auto& one) { return isMeant(*one); });
    return found == shown.rend() ? nullptr : *found;
}

}  // namespace

std::vector<std::string> ScreenTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& text : allShown<Text>()) {
        if (!text->text().empty()) texts.push_back(text->text());
    }
    return texts;
}

Ref<DisplayObject> ScreenTest::findText(std::string_view text) {
    return frontmostShown<Text>([&](const Text& shown) { return shown.text() == text; });
}

Ref<DisplayObject> ScreenTest::findFrame(std::string_view frameName) {
    return frontmostShown<Image>([&](const Image& image) {
        return image.sheet() && image.sheet()->data().getFrameIndex(frameName) == image.frameIndex();
    });
}

void ScreenTest::tapText(std::string_view text) {
    const auto object = findText(text);
    ASSERT_TRUE(object) << "no text '" << text << "' is on the screen";
    tap(*object);
}

void ScreenTest::tapFrame(std::string_view frameName) {
    const auto object = findFrame(frameName);
    ASSERT_TRUE(object) << "no frame '" << frameName << "' is on the screen";
    tap(*object);
}

}  // namespace qb
