#pragma once

#include "engine/display/Group.hpp"
#include "engine/native/Native.hpp"

namespace engine {

/// An alert in the middle of the dimmed screen.
class AlertDialog : public Group {
public:
    AlertDialog(const Alert& alert, Callback<AlertEvent> onClose);

    /// Removes the dialogue and reports that button; 0 for none.
    void close(int index);

private:
    Ref<Group> addButtons(Group& panel, const std::vector<std::string>& labels);

    Callback<AlertEvent> onClose_;
};

}  // namespace engine
