#pragma once

#include <cmath>
#include <utility>

#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "support/qbkitlibrary/ScreenTest.hpp"

namespace qb {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(isNearPoint, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::hypot(arg.x - x, arg.y - y) < 1e-3;
}

/// A 320 by 480 screen, plain pictures of any size, and a log of what the widgets report.
class WidgetTest : public ScreenTest {
protected:
    void launch() override {
        ScreenTest::launch();
        provide<StyleSheet>().text[1] = {.size = 12};
    }

    static ImageReference block(double width, double height, Color color = {}) {
        return {.builder = [=] {
            auto rect = newRect({}, {width, height});
            rect->setFillColor(color);
            return rect;
        }};
    }
    static ButtonParams squareButton(ButtonHandler onRelease = {}) {
        return {.style = ButtonStyle{.shape = ButtonShape{}, .width = 40, .height = 40},
                .onRelease = std::move(onRelease)};
    }

    /// A callback that logs this line.
    auto logs(const std::string& line) {
        return [this, line] { log.push_back(line); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    /// Covers the screen with something that logs "beneath" when a finger comes down on it.
    void addWitness() {
        newRect({160, 240}, {320, 480})->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) log.emplace_back("beneath");
        });
    }

    std::vector<std::string> log;
};

}  // namespace qb
