/*
 * Answers questions about the device from the native plug-in and falls back to fixed or engine
 * values where it gives no answer. It also converts between content units and the units of native
 * views, with one scale derived from the screen and platform; the point and size conversions apply
 * it in opposite directions.
 */
#include "qbkitlibrary/natives/QBNativeInfo.hpp"

#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"

namespace qb {

namespace {

constexpr const char* androidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, like Gecko) "
    "Version/4.0 Mobile Safari/533.1";
constexpr const char* iPhoneUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, like Gecko) "
    "Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

}  // namespace

QBNativeInfo::QBNativeInfo() : plugin_(takePlugin<NativeInfoPlugin>(NativeInfoPlugin::name)) {}

std::string QBNativeInfo::getUserAgent() const {
    const auto agent = plugin_ ? plugin_->getUserAgent() : std::nullopt;
    if (agent && !agent->empty()) return *agent;
    // An empty answer differs from none: only the former leads to the Android agent on Android.
    return agent && platform().android ? androidUserAgent : iPhoneUserAgent;
}

std::optional<std::string> QBNativeInfo::getAdvertisingId() const {
    return plugin_ ? plugin_->getAdvertisingId() : std::nullopt;
}

std::optional<std::string> QBNativeInfo::getDeviceId() const {
    const auto id = plugin_ ? plugin_->getDeviceId() : std::nullopt;
    return id || !platform().ios ? id : device().deviceId;
}

bool QBNativeInfo::hasAppInstalled(const std::string& bundleId) const {
    return plugin_ && plugin_->hasAppInstalled(bundleId);
}

Point QBNativeInfo::calculateHostkitToNativeScale() const {
    constexpr double baselineDpi = 160;
    const double contentScale = 1 / viewport().pixelsPerPoint();
    double scale = platform().tablet || !platform().ios ? contentScale : 1;
    // With 4 pixels per content unit, `contentScale` is 0.25 and an iPad's scale becomes 0.5.
    if (platform().iPad && contentScale < 0.3) scale *= 2;
    // At 320 dpi and 2 pixels per content unit this gives 0.5 * 320 / 160 = 1. An unknown density
    // leaves the scale unchanged.
    if (platform().android) scale *= device().approximateDpi.value_or(baselineDpi) / baselineDpi;
    return {scale, scale};
}

Point QBNativeInfo::convertHostkitPointToNative(Point point) const {
    if (const auto converted = plugin_ ? plugin_->convertHostkitPointToNative(point) : std::nullopt) return *converted;
    const Point scale = calculateHostkitToNativeScale();
    // Native positions count from the screen's corner. With a scale of 0.5 and `screenLeft` at
    // -20, x = 30 becomes (30 + 20) / 0.5 = 100.
    return {(point.x - screen().screenLeft) / scale.x, (point.y - screen().screenTop) / scale.y};
}

Size QBNativeInfo::convertHostkitSizeToNative(Size size) const {
    if (platform().winphone) return size;
    const Point scale = calculateHostkitToNativeScale();
    // Multiplies, because the result is in content units: at a scale of 0.5, a native width of 100
    // takes 50.
    return {size.width * scale.x, size.height * scale.y};
}

}  // namespace qb
