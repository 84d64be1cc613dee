#pragma once

#include <ostream>

#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// Matches a function that throws an `Error` with that in its message.
inline auto failsWith(const std::string& text) { return testing::ThrowsMessage<Error>(HasSubstr(text)); }

MATCHER_P4(covers, xMin, yMin, xMax, yMax, "") {
    const Bounds actual = arg->contentBounds();
    *result_listener << "covers " << actual.xMin << ", " << actual.yMin << ", " << actual.xMax << ", " << actual.yMax;
    return std::abs(actual.xMin - xMin) + std::abs(actual.yMin - yMin) + std::abs(actual.xMax - xMax) +
               std::abs(actual.yMax - yMax) <
           1e-6;
}

/// A 320 by 480 screen, an empty default style sheet, and a sprite sheet with frames of known sizes.
class UiTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        provide<StyleSheet>().text[1] = {.size = 10};
    }

    static StyleSheet& styles() { return require<StyleSheet>(); }

    static SheetReference sheet() {
        const SheetData data{
            .frames = {{0, 0, 30, 20},
                       {0, 20, 100, 40},
                       {0, 60, 100, 40},
                       {0, 100, 16, 16},
                       {20, 100, 16, 16},
                       {40, 100, 10, 10, SheetFrame::Source{5, 5, 24, 26}}},
            .sheetContentWidth = 256,
            .sheetContentHeight = 256,
            .frameIndex = {{"tile", 1}, {"up", 2}, {"down", 3}, {"corner", 4}, {"cornerDown", 5}, {"trimmed", 6}}};
        return {.loaded = ImageSheet::load("Icon.png", data)};
    }
    static ImageReference frame(const std::string& name) { return {.sheet = sheet(), .name = name}; }
    /// A button of 100 by 40.
    static ButtonStyle buttonStyle() { return {.sheet = sheet(), .defaultImage = "up", .overImage = "down"}; }

    template <class Child = DisplayObject>
    static Ref<Child> child(const Group& group, int position) {
        return std::dynamic_pointer_cast<Child>(group.childAt(position));
    }

    /// A callback for any arguments that notes a word in the log.
    auto note(const std::string& word) {
        return [this, word](auto&&...) { log.push_back(word); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

}  // namespace qb
