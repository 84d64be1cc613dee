/*
 * Turns calls on an ad network's bridge into named events for the native side, and native events
 * into callbacks. Names start with the dialect's prefix, so networks that share these methods stay
 * apart. Operations go out through `call`, which hands back the native reply, and callbacks come
 * in through `listen`. AdX instances are numbered, and each has a prefix of its own.
 */
#include "qbkitlibrary/bridges/WPAdBridge.hpp"

#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"

namespace qb {

namespace {

std::string adxInstanceName(int number) { return fmt::format("WPAdx-{}", number); }

// Text that is not a number becomes a JSON null, so the field is still sent.
Json placementNumber(const std::string& text) {
    const auto number = toNumber(text);
    return number ? Json(*number) : Json();
}

}  // namespace

void WPAdBridge::registerBannerLoadedCallback(const std::function<void(const Json&)>& callback) {
    listen("bannerLoadedEvent",
           [this, callback](const WPEvent& event) { callback(event.field(dialect_.bannerOutcome)); });
}

void WPAdBridge::registerInterstitialLoadedCallback(const std::function<void(bool)>& callback) {
    // Comparing with true makes a missing field, or one of another type, count as a failure.
    listen("interstitialLoadedEvent", [callback](const WPEvent& event) { callback(event.field("success") == true); });
}

void WPAdBridge::registerInterstitialClosedCallback(std::function<void(const WPEvent&)> callback) {
    listen(dialect_.closedEvent, std::move(callback));
}

void WPAdBridge::registerDidClickCallback(std::function<void(const WPEvent&)> callback) {
    listen("didClickEvent", std::move(callback));
}

void WPAdBridge::registerBlockInterface(std::function<void(const WPEvent&)> callback) {
    listen("willBlockUiEvent", std::move(callback));
}

// With the prefix "WP8Vmax-", the operation "HideBanner" goes out as "WP8Vmax-callHideBanner".
Json WPAdBridge::call(const std::string& operation, Json fields) const {
    return dispatchWPEvent(dialect_.prefix + "call" + operation, std::move(fields));
}

void WPAdBridge::listen(const std::string& event, std::function<void(const WPEvent&)> handler) {
    listenToWPEvent(*this, dialect_.prefix + event, std::move(handler));
}

void SmaatoWrapper::init(const std::string& publisherId, const std::string& bannerId,
                         const std::string& interstitialId) {
    call("Init", {{"publisherId", publisherId},
                  {"bannerId", placementNumber(bannerId)},
                  {"interstitialId", placementNumber(interstitialId)}});
}

void WPPlacementsBridge::init(const std::string& bannerId, const std::string& interstitialId) {
    call("Init", {{"bannerId", bannerId}, {"interstitialId", interstitialId}});
}

AdxWrapper::AdxWrapper(int number)
    : WPPlacementsBridge({.prefix = adxInstanceName(number) + "-", .closedEvent = "interstitialClosed"}), id(number) {}

std::string AdxFactoryWrapper::newInstance() {
    // Counting starts at 1, and numbers are not reused within one factory.
    auto instance = std::make_shared<AdxWrapper>(++instanceCount_);
    std::string name = adxInstanceName(instance->id);
    dispatchWPEvent("WP8AdxFactory-new", {{"instanceName", name}});
    // The loader holds the shared pointer, which keeps the instance alive and gives the same one
    // at each load. The native side has been told of the name by then.
    require<QBRequire>().define(name, [instance](const std::string&) { return instance; });
    return name;
}

}  // namespace qb
