/*
 * Creates a background image and centres it in a group, choosing the file by platform.
 */
#include "qbkitlibrary/ui/legacy/QBUI.hpp"

#include <filesystem>

#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb::QBUI {
namespace {

Ref<Image> newDeviceVariant(const std::string& file, const std::string& suffix, double scale) {
    // The suffix goes before the extension: "bg.png" becomes "bg_960x540.png".
    const std::string extension = std::filesystem::path(file).extension().string();
    auto image = newImage(file.substr(0, file.size() - extension.size()) + suffix + extension);
    if (image) image->setScale(scale);
    return image;
}

}  // namespace

Ref<Image> newImageAllRect(Group& group, const std::string& file, double width, double height) {
    // The given size counts only in the last case. The variants are scaled by a fixed ratio
    // instead, so that 540 pixels become 320 units and 1024 become 480.
    auto image = platform().android ? newDeviceVariant(file, "_960x540", 320.0 / 540)
                 : platform().iPad  ? newDeviceVariant(file, "_1024x768", 480.0 / 1024)
                                    : newImageRect(file, {width, height});
    if (image) group.add(image)->setPosition(screen().center());
    return image;
}

}  // namespace qb::QBUI
