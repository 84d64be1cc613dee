#include "support/game/GameTest.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "game/Start.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {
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

void GameTest::launch() {
    require<ErrorHits>().hook = [this](const std::string& text) { errorHits.push_back(text); };
    load();
}

void GameTest::startGame() {
    start();
    runtime().start();
    settle();
}

std::vector<std::string> GameTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& text : allShown<Text>()) {
        if (!text->text().empty()) texts.push_back(text->text());
    }
    return texts;
}

Ref<DisplayObject> GameTest::findText(std::string_view text) {
    return frontmostShown<Text>([&](const Text& shown) { return shown.text() == text; });
}

Ref<DisplayObject> GameTest::findFrame(std::string_view frameName) {
    return frontmostShown<Image>([&](const Image& image) {
        return image.sheet() && image.sheet()->data().getFrameIndex(frameName) == image.frameIndex();
    });
}

void GameTest::tapText(std::string_view text) {
    const auto object = findText(text);
    ASSERT_TRUE(object) << "no text '" << text << "' is on the screen";
    tap(*object);
}

void GameTest::tapFrame(std::string_view frameName) {
    const auto object = findFrame(frameName);
    ASSERT_TRUE(object) << "no frame '" << frameName << "' is on the screen";
    tap(*object);
}

}  // namespace mellotop
