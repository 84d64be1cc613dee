#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Image.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::old::widget {

/// What the widgets of the first widget library share. Removing one, or any group around it, ends all that it runs.
class Widget : public Group {
public:
    std::string id;
    /// Runs when the widget is removed, before it lets go of its timers, tweens and listeners.
    std::function<void()> clean;

protected:
    Widget(std::string widgetId, Point position);

    /// Ends whatever the widget has running.
    virtual void stopRunning() {}

private:
    void onRemoved() final;
};

/// The size, if both its sides are known.
std::optional<Size> sizeOf(std::optional<double> width, std::optional<double> height);

/// Adds a picture file to a group, at its natural size unless one is given. Throws if the file cannot be loaded.
Ref<Image> addImage(Group& parent, const std::string& file, std::optional<Size> size,
                    std::optional<Directory> directory = {});

/// Puts that point of an object at a position in its parent.
void place(DisplayObject& object, ReferencePoint point, Point position);

/// Keeps the touches that reach an object from what lies behind it.
void swallowTouches(DisplayObject& object);

}  // namespace qb::old::widget
