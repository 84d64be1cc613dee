#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/Image.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::old::widget {

/// What the widgets of the first widget library share. Removing one, or any group around it, ends all that it runs.
///
/// A widget's removal runs `clean`, then ends what the widget and its parts run, then removes the widgets inside it,
/// from the last child to the first and through plain groups. A widget that is one of its parts is not searched: its
/// owner's removal ends it, as that owner says.
class Widget : public Group {
public:
    std::string id;
    /// Runs when the widget is removed, before it lets go of its timers, tweens and listeners.
    std::function<void()> clean;

protected:
    Widget(std::string widgetId, Point position);

    /// Ends whatever the widget has running, and what its parts run.
    virtual void stopRunning() {}
    /// Makes a widget that this one built one of its parts.
    void adoptPart(Widget& part) { part.isPart_ = true; }
    static void stopRunningOf(Widget& part) { part.stopRunning(); }
    /// Runs the whole removal of one of the widget's parts: its `clean`, what it runs, and the widgets inside it.
    static void removePart(Widget& part) { part.removeWidget(); }

private:
    void onRemoved() final;
    void removeWidget();
    static void removeWidgets(Group& group);

    bool isPart_ = false;
    bool hasGone_ = false;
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
