/*
 * Places a "+1" button through a native plug-in, as a red rectangle, or as both at once. The
 * constructor settles which by filling `plugin_` and `placeholderScale_`, and the other methods
 * act on whichever is set. With neither, they show nothing.
 */
#include "qbkitlibrary/engagement/QBGooglePlus.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"

namespace qb {
namespace {

/// By annotation, then small, medium, tall and standard.
constexpr Size plusOneSizes[3][4] = {
    {{24, 15}, {32, 20}, {50, 20}, {38, 24}},
    {{70, 15}, {90, 20}, {50, 60}, {106, 24}},
    {{450, 15}, {450, 20}, {450, 20}, {450, 24}},
};

constexpr double baselineDpi = 160;

}  // namespace

QBGooglePlus::QBGooglePlus() {
    auto* plugin = takePlugin<GooglePlusPlugin>(GooglePlusPlugin::name);
    const bool isDebug = configQB().debug;
    // Leaves both members unset outside Google store builds, except in debug builds on a simulator
    // or on Android.
    if (!storeFlags().google && !(isDebug && (platform().simulator || platform().android))) return;

    plugin_ = plugin;
    if (plugin_) {
        print("QBGooglePlus: using NativeModule with bundle '{}'", configQB().androidBundle);
        plugin_->init(configQB().androidBundle);
    }
    // A release build that has the plug-in gets no rectangle.
    if (!plugin_ || isDebug) {
        print("QBGooglePlus: using DummyModule");
        placeholderScale_ = require<QBNativeInfo>().calculateHostkitToNativeScale();
    }
}

void QBGooglePlus::newPlusOneButton(Point position, PlusOneSize size, PlusOneAnnotation annotationType, Point anchor) {
    // The enum values index the table, so their order must match its rows and columns.
    const Size extent = plusOneSizes[static_cast<int>(annotationType)][static_cast<int>(size)];
    if (plugin_) {
        // Brings the anchor's offset to native pixels. At 320 dpi the density is 2, so an anchor
        // of {0.5, 0.5} on the 38 by 24 button moves the corner by 38 and 24 pixels. An unknown
        // dpi counts as 160.
        const double density = device().approximateDpi.value_or(baselineDpi) / baselineDpi;
        const Point toAnchor = Point{anchor.x * extent.width, anchor.y * extent.height} * density;
        plugin_->createPlusOneButton(require<QBNativeInfo>().convertHostkitPointToNative(position) - toAnchor, size,
                                     annotationType);
    }
    if (placeholderScale_) {
        const Size scaled{extent.width * placeholderScale_->x, extent.height * placeholderScale_->y};
        // The point passed is already the top-left corner, which is why the anchor is set to match
        // it.
        const auto rectangle = make<Rect>(position - Point{anchor.x * scaled.width, anchor.y * scaled.height}, scaled);
        rectangle->setAnchor(ReferencePoint::topLeft);
        rectangle->setFillColor({1, 0, 0});
        // Takes away the rectangle of an earlier call, so that at most one is shown.
        removeAndReset(placeholder_);
        placeholder_ = rectangle;
    }
}

void QBGooglePlus::removePlusOneButton() {
    if (plugin_) plugin_->removePlusOneButton();
    removeAndReset(placeholder_);
}

}  // namespace qb
