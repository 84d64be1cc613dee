#pragma once

#include <functional>

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/StateMachine.hpp"

namespace mellotop {

/// The recipe book's help: a box in the middle of the screen that shows the next picture at each touch.
class Tutorial : public Group {
public:
    /// Calls back once, at the touch on the last page. Removing the tutorial is then up to the caller.
    explicit Tutorial(std::function<void()> callback);

private:
    enum class Turn { next };
    /// A state for each page, counted from 1, and one beyond the last.
    using Pages = StateMachine<int, Turn>;

    Pages::Description describePages();
    bool onTouch(const TouchEvent& event);
    void finish();

    std::function<void()> callback_;
    Ref<Group> box_;
    Ref<DisplayObject> picture_;
    Pages pages_;
};

}  // namespace mellotop
