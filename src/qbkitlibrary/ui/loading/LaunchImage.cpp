/*
 * Chooses the launch picture for a device and puts it on the screen. launchImagesFor only ranks
 * candidates from the device, the screen's shape and its pixel density, without touching files.
 * newLaunchImage walks that ranking and shows the first picture that exists and loads. The order
 * within each list therefore decides what the user sees.
 */
#include "qbkitlibrary/ui/loading/LaunchImage.hpp"

#include <cmath>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

// Sizes are in points, so a dense picture has the same size as its plain counterpart.
constexpr LaunchImage tallPhone{"Default-568h@2x.png", {320, 568}};
constexpr LaunchImage anyPhone{"Default.png", {320, 480}};
constexpr LaunchImage iPhone{"Default~iphone.png", {320, 480}};
constexpr LaunchImage denseIPhone{"Default@2x~iphone.png", {320, 480}};

std::vector<LaunchImage> forUprightPhone(const Platform& device, double length, bool isDense,
                                         LaunchFallbacks fallbacks) {
    if (!device.ios) {
        // Outside iOS the density plays no part; only the fallbacks and the length change the
        // list.
        auto images = fallbacks == LaunchFallbacks::all ? std::vector{anyPhone, denseIPhone, iPhone}
                                                        : std::vector{anyPhone, iPhone};
        // The tall picture goes in front of the others: with few fallbacks, a length of 568 gives
        // tallPhone, anyPhone, iPhone, and 480 only the last two.
        if (length > 480) images.insert(images.begin(), tallPhone);
        return images;
    }
    // A screen's size in points is seldom a whole number.
    if (std::lround(length) == 568) return {tallPhone, denseIPhone};
    // Any other length on iOS has a single candidate, whatever the fallbacks.
    return {isDense ? denseIPhone : iPhone};
}

// A phone on its side shows its upright pictures turned, and with few fallbacks has no last resort.
std::vector<LaunchImage> forTurnedPhone(const Platform& device, double length, bool isDense,
                                        LaunchFallbacks fallbacks) {
    auto images = forUprightPhone(device, length, isDense, fallbacks);
    // The size check keeps a lone candidate, as an iOS phone of length 480 has, so the list does
    // not become empty.
    if (fallbacks == LaunchFallbacks::few && images.size() > 1) images.pop_back();
    for (LaunchImage& image : images) image.rotation = -90;
    return images;
}

std::vector<LaunchImage> forTablet(bool isLandscape, bool isDense) {
    // A tablet on its side has a picture of its own, so nothing is turned; width and height are
    // swapped instead.
    if (isLandscape) return {{isDense ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png", {480, 360}}};
    constexpr Size size{360, 480};
    // The last candidate in either upright list is a phone's file drawn at the tablet's size.
    if (isDense)
        return {{"Default-Portrait@2x~ipad.png", size}, {"Default@2x~ipad.png", size}, {denseIPhone.file, size}};
    return {{"Default-Portrait~ipad.png", size}, {"Default~ipad.png", size}, {iPhone.file, size}};
}

}  // namespace

std::vector<LaunchImage> launchImagesFor(const Platform& device, Size screenSize, double pixelsPerPoint,
                                         LaunchFallbacks fallbacks) {
    const bool isLandscape = screenSize.width > screenSize.height;
    const bool isDense = pixelsPerPoint >= 2;
    // Whatever is not a phone, a desktop included, gets the tablet pictures.
    const bool isPhone = device.android || device.winphone || (device.ios && !device.iPad);
    if (!isPhone) return forTablet(isLandscape, isDense);
    // Both calls pass the longer side, so the length tests work the same in either orientation. A
    // square screen counts as upright.
    return isLandscape ? forTurnedPhone(device, screenSize.width, isDense, fallbacks)
                       : forUprightPhone(device, screenSize.height, isDense, fallbacks);
}

Ref<Image> newLaunchImage(LaunchFallbacks fallbacks) {
    for (const LaunchImage& choice :
         launchImagesFor(platform(), screen().size(), viewport().pixelsPerPoint(), fallbacks)) {
        if (!files().exists(choice.file, Directory::resources)) continue;
        auto image = newImageRect(choice.file, choice.size);
        // A file that exists may still fail to load; the next candidate then gets its turn.
        if (!image) continue;
        image->rotation = choice.rotation;
        image->setPosition(screen().center());
        return image;
    }
    return nullptr;
}

}  // namespace qb
