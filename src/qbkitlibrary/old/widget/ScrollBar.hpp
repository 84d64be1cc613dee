#pragma once

#include "engine/display/shapes/Rect.hpp"
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::old::widget {

/// The thin bar along the right edge of a scroll view. It is on the display only while it shows.
class ScrollBar : public Owner {
public:
    ScrollBar(Group& parent, Size view, Color color) : parent_(parent), view_(view), color_(color) {}

    /// Shows the bar for a content of that height at that y, unless the content fits the view.
    void update(double contentY, double contentHeight);
    /// Fades the bar out after a moment.
    void hide();
    void cancelHide() { fade_.cancel(); }

    /// Null while no bar shows.
    const Rect* shape() const { return bar_.get(); }

private:
    Group& parent_;
    Size view_;
    Color color_;
    Ref<Rect> bar_;
    Tween fade_;
};

}  // namespace qb::old::widget
