#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "qbkitlibrary/core/display/SheetInfo.hpp"

namespace qb {

/// A frame, by its name or by its number.
using FrameId = std::variant<std::string_view, int>;

/// The size that background files are made for; a game provides it if it differs.
struct BackgroundContent {
    double bgWidth = 512;
    double bgHeight = 384;
};

/// An image of one frame. One of a trimmed frame measures as the whole picture did, and warns when it is resized.
class SheetImage : public Image {
public:
    using Image::Image;

    /// The size of the part that trimming kept.
    double trimWidth() const { return sheetFrame().width * width() / localBounds().width(); }
    double trimHeight() const { return sheetFrame().height * height() / localBounds().height(); }

    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    void warnIfTrimmed(std::string_view key) const;
};

/// The sheet over a packed image. It is shared by path, whatever the data, for as long as anything holds it.
Ref<ImageSheet> newImageSheet(const std::string& imageSheetPath, const SheetInfo& sheetInfo);

/// An image of a frame, or null when the sheet has none such. With `useHostkitMetatable` it measures as trimmed.
Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, const SheetInfo& sheetInfo, FrameId frame,
                                    bool useHostkitMetatable = false);
/// The same, finding the frame in the sheet's own data.
Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, FrameId frame);
Ref<SheetImage> imageFromImageSheet(const Ref<ImageSheet>& imageSheet, int frameIndex, bool useHostkitMetatable);

/// An image of a frame, scaled to cover the screen but not moved.
Ref<SheetImage> bgImageFromImageSheet(const Ref<ImageSheet>& imageSheet, const SheetInfo& sheetInfo, FrameId frame);
/// An image of a file that covers the screen, centred on it.
Ref<Image> bgImageFromImageName(std::string_view imageName);

/// An animated sprite on top of the stage.
Ref<Sprite> newSprite(Ref<ImageSheet> imageSheet, std::vector<SpriteSequence> sequenceData);

/// Calls back at every event of the sprite, and removes it at the first one of that phase.
void addSelfRemoveToSprite(Sprite& sprite, SpriteEvent::Phase eventPhase, std::function<void()> callback = {});
/// The same for the end of its first loop.
void addSelfRemoveToSprite(Sprite& sprite, std::function<void()> callback = {});

}  // namespace qb
