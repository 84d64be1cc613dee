#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

/// The plug-in "QBNNativeInfo". It overrides the operations that it offers.
class NativeInfoPlugin : public engine::Plugin {
public:
    static constexpr const char* name = "QBNNativeInfo";

    virtual std::optional<std::string> getUserAgent() { return {}; }
    virtual std::optional<std::string> getAdvertisingId() { return {}; }
    virtual std::optional<std::string> getDeviceId() { return {}; }
    virtual bool hasAppInstalled(const std::string& /*bundleId*/) { return false; }
    virtual std::optional<engine::Point> convertHostkitPointToNative(engine::Point) { return {}; }
};

/// What only the native side knows, and the units of its views.
class QBNativeInfo {
public:
    QBNativeInfo();

    /// The web view's user agent, or a common one.
    std::string getUserAgent() const;
    /// The advertising identifier, if the plug-in gives one.
    std::optional<std::string> getAdvertisingId() const;
    /// The plug-in's device identifier; else, on iOS, the engine's.
    std::optional<std::string> getDeviceId() const;
    /// False without the plug-in.
    bool hasAppInstalled(const std::string& bundleId) const;

    /// Content units for one native unit, on each axis.
    engine::Point calculateHostkitToNativeScale() const;
    /// Where a native view must lie to show at that content point.
    engine::Point convertHostkitPointToNative(engine::Point point) const;
    /// The room, in content units, that a native view of that size takes.
    engine::Size convertHostkitSizeToNative(engine::Size size) const;

private:
    NativeInfoPlugin* plugin_;
};

}  // namespace qb
