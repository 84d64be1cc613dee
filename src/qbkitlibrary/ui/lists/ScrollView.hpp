#pragma once

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/ui/lists/ListStyles.hpp"

namespace qb {

/// A window on a larger content that a finger drags and flings. Its top-left corner lies at its position.
class ScrollView : public Group {
public:
    /// The content reaches as far as `scrollWidth` and `scrollHeight` or, without them, as its children do.
    ScrollView(const ScrollViewStyle& style, const Bounds& window, std::optional<double> scrollWidth,
               std::optional<double> scrollHeight);

    /// Takes what is to scroll; its origin starts in the window's top-left corner.
    Group& content() const { return *content_; }
    /// Moves the content's origin there, or as near as the window allows.
    void scrollToPosition(Point position);
    /// Takes over a touch from one of the content's objects; a push button is released without its callback.
    void takeFocus(const TouchEvent& event);

private:
    bool onTouch(const TouchEvent& event);
    void glide();

    ScrollViewStyle style_;
    Size size_;
    std::optional<double> scrollWidth_, scrollHeight_;
    Ref<Group> content_;
    std::optional<TouchEvent> lastTouch_;
    Point speed_;  // Points a frame.
    Listener glide_;
};

}  // namespace qb
