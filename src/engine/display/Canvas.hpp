#pragma once

#include "engine/display/Group.hpp"

namespace engine {

class Texture;

/// An offscreen picture, transparent at first, that objects are painted into. Its origin is its centre.
///
///     canvas->insert(bite);  // with BlendMode::erase
///     canvas->paint();
class Canvas : public DisplayObject {
public:
    /// What becomes of an object once it is painted: it stays as a child for `repaint`, or it is removed.
    enum class Mode { append, discard };

    explicit Canvas(Size size, Mode mode = Mode::append);

    Mode mode;

    /// Takes an object from its parent, to be painted at its `x` and `y` by the next `paint`.
    void insert(Ref<DisplayObject> object) { waiting_->insert(std::move(object)); }
    /// Paints the objects inserted since the last time, as they are now, over the picture.
    void paint();
    /// Makes the picture transparent. The children stay.
    void clear();
    /// Clears the picture and paints the children again.
    void repaint();

    /// The objects that were painted in append mode.
    const Group& children() const { return *kept_; }

    Bounds localBounds() const override { return Bounds::around({}, size_); }
    void draw(DrawContext& context) const override;

protected:
    void onRemoved() override;

private:
    void paint(const Group& objects);

    Size size_;
    Ref<Group> waiting_ = std::make_shared<Group>();
    Ref<Group> kept_ = std::make_shared<Group>();
    Ref<Texture> texture_;  // Null while the picture is blank, which then costs neither memory nor time.
};

}  // namespace engine
