/*
 * Turns the plug-in's single stream of events into interstitial answers: preparing caches the
 * module, displaying loads it, and the event handler decides what each phase means. A failure may
 * belong to either step, so a flag set on display and cleared once the module appears tells them
 * apart. The back key stays locked from that appearance until shortly after the close.
 */
#include "qbkitlibrary/ads/networks/QBLeadbolt.hpp"

#include "qbkitlibrary/natives/NativePlugin.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

constexpr const char* leadboltModule = "inapp";

}  // namespace

QBLeadbolt::QBLeadbolt() : plugin_(takePlugin<LeadboltPlugin>(LeadboltPlugin::name)) {}

bool QBLeadbolt::init(const Json& networkParams, const AdCallbacks& callbacks) {
    // A later call can still replace the callback, though the session starts only once.
    if (callbacks.closeInterstitial) closeInterstitialCallback_ = callbacks.closeInterstitial;
    if (inited_ || !plugin_) return inited_;
    plugin_->startSession(memberOf(networkParams, "apiKey"));
    plugin_->init([this](std::string_view phase) { onEvent(phase); });
    return inited_ = true;
}

void QBLeadbolt::prepareInterstitial(const std::string&, AdAnswer answer) {
    if (interstitial_.request(std::move(answer), isAvailable())) plugin_->loadModuleToCache(leadboltModule);
}

void QBLeadbolt::displayInterstitial(const AdRef& ad, const std::string&) {
    if (!interstitial_.take(ad)) return;
    // Set before loading, so that a failure reported during the call already counts as one of the
    // display.
    displayInterstitialCalled_ = true;
    plugin_->loadModule(leadboltModule);
}

void QBLeadbolt::onEvent(std::string_view phase) {
    if (phase == "onModuleCached") {
        interstitial_.onLoaded(true);
    } else if (phase == "onModuleLoaded") {
        displayInterstitialCalled_ = false;
        if (!QBBackKeyListeners::isLockedBy(*this)) QBBackKeyListeners::lock(*this);
    } else if (phase == "onModuleClosed") {
        onModuleClosed();
    } else if (phase == "onModuleFailed" && std::exchange(displayInterstitialCalled_, false)) {
        // A failed display is reported as a close, so the game is not left waiting. The flag is
        // now clear, so the next failure goes to the slot as a failed load.
        safeCall(closeInterstitialCallback_);
    } else if (phase == "onModuleFailed") {
        interstitial_.onLoaded(false);
    }
}

void QBLeadbolt::onModuleClosed() {
    // The press that closed the ad may still be on its way to the game.
    QBTimer::performWithDelay(*this, 5ms, [this] {
        if (QBBackKeyListeners::isLockedBy(*this)) QBBackKeyListeners::unlock(*this);
    });
    // Runs without waiting for the timer, so the game's handler starts while the back key is still
    // locked.
    safeCall(closeInterstitialCallback_);
}

}  // namespace qb
