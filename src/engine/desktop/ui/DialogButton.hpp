#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.hpp"
#include "engine/display/Group.hpp"

namespace engine {

/// A plump button around its origin, which sinks under a finger and acts when that is lifted over it.
class DialogButton : public Group {
public:
    static constexpr double standardHeight = 42;

    DialogButton(const std::string& label, double width, Color color, std::function<void()> onRelease);

private:
    void track(const TouchEvent& touch);

    Ref<Group> face_;
    std::optional<TouchId> finger_;
    std::function<void()> onRelease_;
};

}  // namespace engine
