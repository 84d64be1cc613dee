/*
 * Ends what widgets run when they or a group around them leave the display, and offers small
 * helpers for building them. A removal climbs to the outermost removed group, then works back down
 * through the children, and a flag on each widget lets it happen once.
 */
#include "qbkitlibrary/old/widget/Widget.hpp"

#include "engine/base/Guard.hpp"

namespace qb::old::widget {

Widget::Widget(std::string widgetId, Point position) : id(std::move(widgetId)) { setPosition(position); }

void Widget::onRemoved() {
    // All that goes with this widget is told at once; the removal goes from the outermost of it, in its own order.
    Group* top = this;
    while (top->parent() && top->parent()->isRemoved()) top = top->parent();
    // This walk also covers the widget that was told first. When the others in the tree are told
    // in turn, `hasGone_` turns their calls into no-ops.
    if (auto* widget = dynamic_cast<Widget*>(top)) return widget->removeWidget();
    removeWidgets(*top);
}

void Widget::removeWidget() {
    // The flag is set before `clean` runs, so a `clean` that leads back here does not start the
    // removal again.
    if (std::exchange(hasGone_, true)) return;
    if (clean) guarded(clean);
    stopRunning();
    removeWidgets(*this);
}

void Widget::removeWidgets(Group& group) {
    // Children are numbered from 1. Counting down means that a child which leaves during its own
    // removal does not shift those still to be visited.
    for (int position = group.numChildren(); position >= 1; --position) {
        const auto child = group.childAt(position);
        if (auto* widget = dynamic_cast<Widget*>(child.get())) {
            if (!widget->isPart_) widget->removeWidget();
        } else if (auto* inner = dynamic_cast<Group*>(child.get())) {
            removeWidgets(*inner);
        }
    }
}

std::optional<Size> sizeOf(std::optional<double> width, std::optional<double> height) {
    // One known side is not enough: a width of 40 without a height gives no size, and `addImage`
    // then uses the natural one.
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

Ref<Image> addImage(Group& parent, const std::string& file, std::optional<Size> size,
                    std::optional<Directory> directory) {
    const Directory folder = directory.value_or(Directory::resources);
    const auto image = size ? newImageRect(file, *size, folder) : newImage(file, folder);
    expect(image != nullptr, "the widget's image '{}' cannot be loaded", file);
    return parent.add(image);
}

void place(DisplayObject& object, ReferencePoint point, Point position) {
    object.setAnchor(point);
    object.setPosition(position);
}

void swallowTouches(DisplayObject& object) {
    object.addEventListener<TouchEvent>(object, [](const TouchEvent&) { return true; });
}

}  // namespace qb::old::widget
