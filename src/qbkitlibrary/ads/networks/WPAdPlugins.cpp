/*
 * Lets code written against the plug-in interface drive Windows Phone's ad wrappers. At
 * installation, each network whose plug-in name is still free gets an adapter, which forwards
 * calls to its wrapper and reduces the wrapper's event payloads to the plain flags or bare signals
 * that plug-in handlers expect. AdX gets a factory instead, which registers one more adapter for
 * each instance asked for. Adapters refer to their wrappers without owning them, so the wrappers
 * must outlive them.
 */
#include "qbkitlibrary/ads/networks/WPAdPlugins.hpp"

#include <fmt/format.h>

#include "qbkitlibrary/ads/networks/AdPlugin.hpp"
#include "qbkitlibrary/ads/networks/BridgeTraits.hpp"
#include "qbkitlibrary/bridges/WPAdBridge.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"

namespace qb {
namespace {

// Numbers become text and strings pass through; anything else, null included, becomes an empty
// string.
std::string argumentText(const Json& argument) {
    if (argument.is_number()) return fmt::to_string(argument.get<double>());
    return argument.is_string() ? argument.get<std::string>() : "";
}

// The overloads differ in how many arguments they read, and `at` throws when the array is shorter
// than that.
void startWrapper(InMobiWrapper& wrapper, const Json& arguments) { wrapper.init(argumentText(arguments.at(0))); }

void startWrapper(WPPlacementsBridge& wrapper, const Json& arguments) {
    wrapper.init(argumentText(arguments.at(0)), argumentText(arguments.at(1)));
}

void startWrapper(SmaatoWrapper& wrapper, const Json& arguments) {
    wrapper.init(argumentText(arguments.at(0)), argumentText(arguments.at(1)), argumentText(arguments.at(2)));
}

class WPAdPlugin : public AdPlugin {
public:
    // The concrete wrapper type is known only here, so the lambda keeps it to pick the right
    // `startWrapper`; every other call goes through the base class.
    template <std::derived_from<WPAdBridge> Wrapper>
    explicit WPAdPlugin(Wrapper& wrapper)
        : wrapper_(wrapper), start_([&wrapper](const Json& arguments) { startWrapper(wrapper, arguments); }) {}

    void init(const Json& arguments) override { start_(arguments); }

    void setAutorefresh(bool enabled) override { wrapper_.setAutorefresh(enabled); }
    void showBanner(Point at, const Json&) override { wrapper_.showBanner(at.x, at.y, !platform().tablet); }
    void hideBanner() override { wrapper_.hideBanner(); }
    // Null and false count as failure, any other value as success.
    void registerBannerLoadedCallback(FlagHandler handler) override {
        // InMobi's side names the kind of banner where the others say true.
        wrapper_.registerBannerLoadedCallback(
            [handler](const Json& outcome) { handler(!outcome.is_null() && outcome != false); });
    }
    void registerBlockInterface(Handler handler) override {
        wrapper_.registerBlockInterface([handler](const WPEvent&) { handler(); });
    }

    // The wrapper takes no placement, so the caller's is dropped, and the loaded callback reports
    // an empty one.
    void cacheInterstitial(const std::string&) override { wrapper_.cacheInterstitial(); }
    bool hasInterstitialReady(const std::string&) override { return wrapper_.hasInterstitialReady(); }
    void showInterstitial(const std::string&) override { wrapper_.showInterstitial(); }
    void registerInterstitialLoadedCallback(PlacementHandler handler) override {
        wrapper_.registerInterstitialLoadedCallback([handler](bool success) { handler(success, {}); });
    }
    void registerInterstitialClosedCallback(Handler handler) override {
        wrapper_.registerInterstitialClosedCallback([handler](const WPEvent&) { handler(); });
    }

private:
    WPAdBridge& wrapper_;
    std::function<void(const Json&)> start_;
};

class WPAdXFactory : public AdPluginFactory {
public:
    // The factory wrapper must run first: its name is what both the lookup and the registration go
    // by.
    std::string newInstance() override {
        std::string name = require<AdxFactoryWrapper>().newInstance();
        providePlugin<WPAdPlugin>(name, *require<QBRequire>().oldRequire<AdxWrapper>(name));
        return name;
    }
};

template <class Actual, class... Args>
void provideUnlessPresent(std::string_view networkKey, Args&... args) {
    const std::string name(bridgeTraits(networkKey).pluginName);
    if (!findPlugin<Plugin>(name)) providePlugin<Actual>(name, args...);
}

}  // namespace

// The wrappers are arguments, so `require` fetches them even when the plug-in turns out to be
// present.
void installWPAdPlugins() {
    if (!platform().winphone) return;
    provideUnlessPresent<WPAdXFactory>("adx");
    provideUnlessPresent<WPAdPlugin>("inmobi", require<InMobiWrapper>());
    provideUnlessPresent<WPAdPlugin>("smaato", require<SmaatoWrapper>());
    provideUnlessPresent<WPAdPlugin>("vmax", require<VmaxWrapper>());
}

}  // namespace qb
