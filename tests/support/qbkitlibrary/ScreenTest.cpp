/*
 * Finds objects by walking the display tree from the stage in drawing order, and answers with what
 * a player could see. The text and frame lookups differ just in the kind of object and the test
 * applied; the tap methods build on them and fail the test when nothing is found.
 */
#include "support/qbkitlibrary/ScreenTest.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

// Bounds are measured last: a tiled floor alone is hundreds of images, and some tests look on every tick.
template <class Kind>
void collectShown(const Group& group, const auto& isMeant, std::vector<Ref<Kind>>& shown) {
    group.forEachChild([&](DisplayObject& child) {
        // Returning here for a hidden or fully clear group drops its whole subtree.
        if (!child.isVisible || child.alpha <= 0) return;
        auto* match = dynamic_cast<Kind*>(&child);
        // The centre decides: an object half off the screen counts as long as its middle is on it.
        if (match && isMeant(*match) && screen().bounds().contains(match->contentBounds().center())) {
            shown.push_back(refTo(*match));
        }
        // An object of the wanted kind is not searched further, even when `isMeant` refuses it.
        if (const auto* inner = match ? nullptr : dynamic_cast<Group*>(&child)) collectShown(*inner, isMeant, shown);
    });
}

template <class Kind>
std::vector<Ref<Kind>> allShown(auto isMeant) {
    std::vector<Ref<Kind>> shown;
    collectShown(stage(), isMeant, shown);
    return shown;
}

template <class Kind>
Ref<DisplayObject> frontmostShown(auto isMeant) {
    const auto shown = allShown<Kind>(isMeant);
    // Later children are drawn over earlier ones, so the last match is the one in front.
    return shown.empty() ? nullptr : shown.back();
}

}  // namespace

std::vector<std::string> ScreenTest::visibleTexts() {
    std::vector<std::string> texts;
    for (const auto& text : allShown<Text>([](const Text& shown) { return !shown.text().empty(); })) {
        texts.push_back(text->text());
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
