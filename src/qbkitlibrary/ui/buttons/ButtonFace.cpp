/*
 * Builds what a push button shows beneath its label and switches it between the released and the
 * pressed look. One function chooses the kind of face from the style, adds the objects for it to
 * the button and returns a face that keeps references to them. The faces defined here put their
 * objects in place when they are shown, not when they are built, so a new face has to be shown
 * once before it is measured or touched. Frames, files and shapes share one base that swaps two
 * objects; nine slices are built elsewhere.
 */
#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"

#include <algorithm>

#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/ui/images/StateImage.hpp"

namespace qb {
namespace {

// A face that is one object, of which another may take the place while the button is pressed.
class SwappingFace : public ButtonFace {
public:
    SwappingFace(Ref<DisplayObject> view, Ref<Image> over) : view_(std::move(view)), over_(std::move(over)) {}

    void show(bool isPressed) override {
        // An object lies centred on its position, so half its size puts its top-left corner on the
        // origin: 150 by 50 goes to 75, 25. This is worked out at each call because another frame
        // may have another size.
        view_->setPosition({view_->width() / 2, view_->height() / 2});
        if (!over_) return;
        over_->setPosition(view_->position());
        // One of the two shows at a time, so a shape with an over image vanishes while pressed
        // instead of lying beneath it.
        over_->isVisible = isPressed;
        view_->isVisible = !isPressed;
    }

    void setFillColor(Color color) override {
        // The cast throws for a view that is not `Colorable`, so a new kind of view has to be that
        // too.
        dynamic_cast<Colorable&>(*view_).setFillColor(color);
        if (over_) over_->setFillColor(color);
    }

    Bounds labelRoom() const override {
        // Keeps aligned labels off the sides: a face 150 wide gives 10 to 140, whose middle is
        // still 75.
        constexpr double padding = 10;
        return {padding, 0, view_->width() - padding, view_->height()};
    }

protected:
    Ref<DisplayObject> view_;
    Ref<Image> over_;
};

class TwoFrameFace : public SwappingFace {
public:
    explicit TwoFrameFace(const Ref<StateImage>& image) : SwappingFace(image, nullptr), image_(image) {}

    void show(bool isPressed) override {
        // The frame changes first, since the base then measures the view to place it.
        image_->setImageState(isPressed);
        SwappingFace::show(isPressed);
    }

private:
    Ref<StateImage> image_;
};

class ShapeFace : public SwappingFace {
public:
    ShapeFace(const Ref<Shape>& shape, Ref<Image> over, ButtonShape look)
        : SwappingFace(shape, std::move(over)), shape_(shape), look_(std::move(look)) {
        // The width counts only together with a stroke colour, and a negative one becomes 0.
        if (look_.strokeColor) shape_->strokeWidth = std::max(look_.strokeWidth, 0.0);
    }

    void show(bool isPressed) override {
        SwappingFace::show(isPressed);
        // The style's colours are set again at each change of look, so one given through
        // `setFillColor` lasts until then if the style has a fill colour.
        if (look_.fillColor) shape_->setFillColor(look_.fillColor->when(isPressed));
        if (look_.strokeColor) shape_->strokeColor = look_.strokeColor->when(isPressed);
    }
    /// The over image keeps the colour too; it shows once that is given a stroke width.
    void setStrokeColor(Color color) override {
        shape_->strokeColor = color;
        if (over_) over_->strokeColor = color;
    }
    // The shape decides what is a touch even while the over image hides it.
    const DisplayObject* touchBounds() const override { return shape_.get(); }

private:
    Ref<Shape> shape_;
    ButtonShape look_;
};

Ref<Shape> newOutline(const ButtonStyle& style) {
    // A circle and a polygon ignore this size and go by their own radius or vertices.
    const Size size{style.width.value_or(150), style.height.value_or(50)};
    switch (style.shape->kind) {
        case ButtonShape::Kind::roundedRectangle: return newRoundedRect({}, size, style.shape->cornerRadius);
        case ButtonShape::Kind::circle: return newCircle({}, style.shape->radius);
        case ButtonShape::Kind::polygon: return newPolygon({}, style.shape->vertices);
        default: return newRect({}, size);
    }
}

Ref<Image> newFaceImage(const std::string& file, const ButtonStyle& style) {
    // The picture is fitted only when both measures are given; with one alone it is loaded without
    // a size.
    auto image = style.width && style.height ? newImageRect(file, {*style.width, *style.height}, style.baseDir)
                                             : newImage(file, style.baseDir);
    expect(image, "ERROR: widget.newButton: cant find image {}", file);
    return image;
}

std::unique_ptr<ButtonFace> newTwoFrameFace(Group& button, const ButtonStyle& style) {
    expectOfButtonStyle(static_cast<bool>(style.sheet), "sheet definition");
    const auto sheet = style.sheet.load();
    const int released = getImageFrameByName(*sheet, style.defaultImage);
    // Without an over frame both states show the released one.
    const int pressed = style.overImage ? getImageFrameByName(*sheet, style.overImage) : released;
    return std::make_unique<TwoFrameFace>(button.emplace<StateImage>(
        StateImageParams{.sheet = {.loaded = sheet}, .states = {{false, released}, {true, pressed}}}));
}

}  // namespace

std::unique_ptr<ButtonFace> newButtonFace(Group& button, const ButtonStyle& style) {
    // Nine slices, with both frames of every piece, win over a shape, but not over frames or files.
    const bool hasPictures =
        style.defaultImage || style.overImage || !style.defaultFile.empty() || !style.overFile.empty();
    const bool hasNineSlices = style.nineSlice && std::ranges::all_of(*style.nineSlice, [](const auto& slice) {
                                   return slice.normal != FrameName{} && slice.over.has_value();
                               });
    if (hasNineSlices && !hasPictures && !style.textOnly) return newNineSliceFace(button, style);

    // This comes before the test for `textOnly`, so a text button that names just an over frame
    // fails too.
    expectOfButtonStyle(style.defaultImage || !style.overImage, "defaultFrame definition");
    if (style.textOnly) return nullptr;
    if (style.defaultImage && !style.shape) return newTwoFrameFace(button, style);

    expectOfButtonStyle(!style.defaultFile.empty() || style.overFile.empty(), "defaultFile definition");
    // The released file stands in for a missing pressed one. With a shape, a default file alone
    // therefore becomes the picture shown while pressed.
    const std::string& overFile = style.overFile.empty() ? style.defaultFile : style.overFile;
    if (style.shape) {
        const auto shape = button.add(newOutline(style));
        const auto over = overFile.empty() ? nullptr : button.add(newFaceImage(overFile, style));
        return std::make_unique<ShapeFace>(shape, over, *style.shape);
    }
    // An over file without a default file has failed above, so both names are filled here.
    if (!overFile.empty()) {
        const auto released = button.add(newFaceImage(style.defaultFile, style));
        return std::make_unique<SwappingFace>(released, button.add(newFaceImage(overFile, style)));
    }
    return nullptr;
}

int getImageFrameByName(const ImageSheet& sheet, const std::optional<FrameName>& name) {
    const auto frame = name ? findFrame(sheet.data(), *name) : std::nullopt;
    // No name at all fails like an unknown one. The dereference below relies on `expect` not
    // returning in that case.
    expect(frame, "ERROR : QBStyle : Cant find button image frame\n{}", name ? toText(*name) : "nil");
    return *frame;
}

void expectOfButtonStyle(bool isGiven, std::string_view what) {
    expect(isGiven, "ERROR: widget.newButton: {} expected, got nil", what);
}

}  // namespace qb
