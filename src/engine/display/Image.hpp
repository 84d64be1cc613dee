#pragma once

#include "engine/display/Colorable.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Strokable.hpp"
#include "engine/files/Directory.hpp"

namespace engine {

/// A picture file or one frame of a sheet; its fill colour tints it, and a stroke runs along its edges once it has a
/// width. A trimmed frame stands for its whole untrimmed rectangle, but takes touches, and is stroked, only on the part
/// that was kept.
class Image : public DisplayObject, public Colorable, public Strokable {
public:
    /// The frame with that number, counted from 1.
    Image(Ref<ImageSheet> sheet, int frameIndex);
    /// A whole picture at its size.
    explicit Image(const Picture& picture);

    /// Makes the size and bounds those of the part that was kept. The anchor still refers to the whole.
    bool measuresTrimmed = false;

    const Ref<ImageSheet>& sheet() const { return sheet_; }
    int frameIndex() const { return frameIndex_; }
    const SheetFrame& sheetFrame() const { return *frame_; }

    Bounds localBounds() const override;
    void draw(DrawContext& context) const override;

protected:
    /// Shows another frame of the sheet.
    void showFrame(int frameIndex);

    bool covers(Point local) const override { return kept_.contains(local); }
    std::vector<Point> outline() const override;
    Point anchorPoint() const override;

private:
    Ref<ImageSheet> sheet_;
    int frameIndex_ = 0;
    const SheetFrame* frame_ = nullptr;
    Bounds kept_;
    Transform toTexture_;
};

/// An image of a file at its own size, on top of the stage; null if the file cannot be loaded.
Ref<Image> newImage(std::string_view name, Directory directory = Directory::resources);
/// An image of a file at the given size, on top of the stage; null if the file cannot be loaded.
Ref<Image> newImageRect(std::string_view name, Size size, Directory directory = Directory::resources);

}  // namespace engine
