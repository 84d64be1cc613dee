/*
 * Checks the bridges between the ads code and the plug-ins of the ad networks, by calling a bridge
 * and comparing what its scripted plug-in was told. Networks are looked up by key in the loader
 * and started with one set of parameters that holds something for all of them. Ads and banner
 * results come back through callbacks that record them in the fixture, and the plug-in's own
 * events are raised by hand. Further tests cover the back key, platform differences and the event
 * bridges of Windows Phone. Plug-ins have to be provided before the network that uses them is
 * started.
 */
#include "AdsTest.hpp"
#include "qbkitlibrary/ads/mediation/NetworkLoader.hpp"
#include "qbkitlibrary/ads/networks/QBLeadbolt.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

/// Hands out the plug-ins "AdX1", "AdX2" and so on, which the test has provided.
struct NumberingFactory : AdPluginFactory {
    // Counted up before use, so the first instance is "AdX1". A new launch provides a new factory
    // and starts over.
    int made = 0;
    std::string newInstance() override { return fmt::format("AdX{}", ++made); }
};

// Its fixed answer turns up as the first argument of Supersonic's init, which fails without an
// advertising id.
struct AdvertisingIdPlugin : NativeInfoPlugin {
    std::optional<std::string> getAdvertisingId() override { return "user"; }
};

class BridgesTest : public AdsTest {
protected:
    /// Content units and native units coincide.
    void SetUp() override {
        options.screenPixels = {320, 480};
        // Reaches MoPub's init as its second argument, "77".
        config.appstoreID = "77";
        AdsTest::SetUp();
    }

    void launch() override {
        AdsTest::launch();
        providePlugin<NumberingFactory>("QBNAdXFactory");
        // Registered before any bridge is started, so it counts the presses that the bridges let
        // through.
        QBBackKeyListeners::insertBackKeyListener(*this, [this] { ++backPresses; });
    }

    // The result of the lookup is not checked for null, so the key must be one the loader can
    // serve. Tests that expect no network ask the loader directly.
    static AdNetwork& network(const std::string& key) { return *require<NetworkLoader>().getInstance(key); }

    // A failed init is recorded but does not stop the test, which goes on with the bridge as it
    // is.
    AdNetwork& started(const std::string& key) {
        EXPECT_TRUE(network(key).init(everyParameter, callbacks));
        return network(key);
    }

    // Ids come both as text ("11") and as a number (12), so the expected arguments show what a
    // bridge passes on as it is and what it converts.
    const Json everyParameter = Json::parse(R"({"appId": "app", "devId": "dev", "appSignature": "sig", "appKey": "key",
        "apiKey": "api", "appToken": "tok", "appSecret": "sec", "rewardedZoneID": "zone", "autorefresh": true,
        "bannerId": "b", "interstitialId": "i", "phoneBannerId": "11", "phoneInterstitialId": 12,
        "tabletBannerId": "21", "tabletInterstitialId": 22})");
    const AdCallbacks callbacks{.blockUI = [] {}, .closeInterstitial = [this] { ++closings; }};

    // Answers to requests for ads, in order of arrival; null means that there is no ad.
    std::vector<AdRef> answers;
    const AdAnswer answer = [this](const AdRef& ad) { answers.push_back(ad); };
    std::vector<std::string> bannerAnswers;
    const BannerAnswer bannerAnswer = [this](bool loaded, const std::string& key) {
        // Reads as "adx true" for a banner that loaded and "adx false" for one that did not.
        bannerAnswers.push_back(fmt::format("{} {}", key, loaded));
    };
    int closings = 0;
    int backPresses = 0;
};

TEST_F(BridgesTest, EachNetworkStartsOnceWithItsOwnArgumentsAndRegistrations) {
    providePlugin<AdvertisingIdPlugin>(NativeInfoPlugin::name);
    setHostSetting("ads.smaatoPublisherId", "42");
    // Registrations are compared as one exact string, so their order and the space at the end
    // count as well.
    const char* both = "blockUI closed autorefresh=true banner loaded ";
    const char* videos = "closed video loaded rewardedLoaded rewardedClosed ";
    const std::array<const char*, 4> cases[] = {
        {"adx", "AdX1", R"(["b","i"])", both},
        {"adcolony", "QBNAdcolony", R"(["version:1.0.0,store:google","app",null,"zone"])", videos},
        {"amazon", "QBNAmazonAds", R"(["app"])", "blockUI closed autorefresh=true banner "},
        {"applovin", "QBNAppLovin", "[]", videos},
        {"chartboost", "QBNChartboost", R"(["app","sig"])",
         "blockUI closed video loaded rewardedLoaded rewardedClosed "},
        {"inmobi", "QBNInMobi", R"(["app"])", both},
        {"mmedia", "QBNMMedia", R"(["b","i"])", both},
        {"mopub", "QBNMoPub", R"([12,"77"])", "blockUI closed video autorefresh=true banner loaded "},
        {"mobilecore", "QBNMobileCore", "[]", "closed loaded backKey "},
        {"playhaven", "QBNPlayhaven", R"(["tok","sec"])", "blockUI closed loaded "},
        {"smaato", "QBNSmaato", R"([42.0,"11",12])", both},
        {"startapp", "QBNStartApp", R"(["dev","app"])", both},
        {"supersonic", "plugin.supersonic", R"(["user","key"])", videos},
        {"vmax", "QBNVmax", R"(["b","i"])", both},
        {"vungle", "QBNVungle", R"(["app"])", "blockUI closed video invalid rewardedClosed "},
    };
    // The version goes into AdColony's first argument, "version:1.0.0,store:google".
    writeResource("QBBuildSettings.json", R"({"version": "1.0.0"})");
    for (const auto& [key, pluginName, arguments, registrations] : cases) {
        SCOPED_TRACE(key);
        auto& plugin = scripted(pluginName);
        // The network is already running, so this second init() answers true without needing
        // parameters, and the plug-in's log still holds a single "init".
        EXPECT_TRUE(started(key).init({}, {}));
        EXPECT_THAT(plugin.calls, ElementsAre(std::string("init ") + arguments));
        EXPECT_EQ(plugin.registered, registrations);
    }
}

TEST_F(BridgesTest, WithoutItsPlugInANetworkAnswersAsIfThereWereNoAd) {
    // These check their parameters before they look for the plug-in, so an empty set makes them
    // throw. The rest simply return false.
    const std::set<std::string> assertingFirst{"adx", "chartboost", "mmedia", "mopub", "playhaven", "smaato", "vungle"};
    for (const char* key : {"adx", "adcolony", "amazon", "applovin", "chartboost", "inmobi", "mmedia", "mopub",
                            "mobilecore", "playhaven", "smaato", "startapp", "vmax", "vungle", "leadbolt"}) {
        SCOPED_TRACE(key);
        AdNetwork& bridge = network(key);
        if (assertingFirst.contains(key)) {
            EXPECT_THROW(bridge.init({}, callbacks), Error);
        } else {
            EXPECT_FALSE(bridge.init({}, callbacks));
        }
        EXPECT_FALSE(bridge.init(everyParameter, callbacks) || bridge.isAvailable());
        bridge.prepareInterstitial("Home", answer);
        bridge.prepareIncentivizedInterstitial(answer);
        bridge.showBanner({}, {}, bannerAnswer);
        bridge.hideBanner();
        bridge.showMoreGames();
        // An ad that the bridge never handed out, shown through a plug-in that is not there: the
        // call has to do nothing.
        bridge.displayInterstitial(std::make_shared<Ad>(), "Home");
        EXPECT_TRUE(bridge.validateCache(std::make_shared<Ad>()));
        tick();
        // One null for each of the two requests, at the latest on the next tick, so that a caller
        // is never left waiting.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(nullptr, nullptr));
        EXPECT_EQ(bannerAnswers.back(), std::string(key) + " false");
    }
    EXPECT_TRUE(printed("Hostkit Enterprise: QBNChartboost missing."));
    // Supersonic is the exception: without its plug-in the loader gives out no network at all, and
    // prints nothing about it.
    EXPECT_FALSE(require<NetworkLoader>().getInstance("supersonic") || printed("supersonic"));
}

TEST_F(BridgesTest, BannersHaveEachNetworksSizeAndArguments) {
    struct Case {
        const char *key, *pluginName, *onPhone, *onTablet;
    };
    // Anchored by its far corner at the origin, a banner lies at minus its size.
    const Case cases[] = {
        {"adx", "AdX1", R"(["phone"])", R"(-480,-60 ["smallBanner"])"},
        {"amazon", "QBNAmazonAds", R"([true,"smallBanner"])", R"(-600,-90 [false,"smallBanner"])"},
        {"inmobi", "QBNInMobi", R"(["phone"])", R"(-468,-60 ["smallBanner"])"},
        {"mmedia", "QBNMMedia", R"([true,"smallBanner"])", R"(-480,-60 [false,"smallBanner"])"},
        {"mopub", "QBNMoPub", R"(["11",true])", R"(-728,-90 ["21",false])"},
        {"smaato", "QBNSmaato", "[true]", "-728,-90 [false]"},
        {"startapp", "QBNStartApp", R"(["smallPortrait"])", R"(-768,-90 ["largePortrait"])"},
        {"vmax", "QBNVmax", "[]", "-320,-50 []"},
    };
    for (const bool isTablet : {false, true}) {
        // Set before restartOn(), because the new run is built from the options. The plug-ins are
        // provided again afterwards for the same reason.
        options.device.model = isTablet ? "iPad" : "iPhone";
        restartOn("iPhone OS");
        for (const auto& [key, pluginName, onPhone, onTablet] : cases) {
            auto& plugin = scripted(pluginName);
            started(key).showBanner({}, QBAds::bottomRight, bannerAnswer);
            plugin.bannerLoaded(true);
            // Phone banners share the size 320 by 50, so the table leaves it out. For "adx" this
            // expects "showBanner -320,-50" with "phone", and on the tablet "showBanner -480,-60"
            // with "smallBanner".
            EXPECT_EQ(plugin.calls.back(), "showBanner " + (isTablet ? onTablet : std::string("-320,-50 ") + onPhone));
            EXPECT_EQ(bannerAnswers.back(), std::string(key) + " true");
        }
    }
    restart();
    auto& plugin = scripted("QBNInMobi");
    // The model is still the tablet of the last round. An unknown size makes init() throw and
    // leaves the network unstarted, so the next init() can succeed with a valid size and its 728
    // by 90 banner.
    EXPECT_THROW(network("inmobi").init({{"appId", "a"}, {"tabletBannerSize", "odd"}}, {}), Error);
    EXPECT_TRUE(network("inmobi").init({{"appId", "a"}, {"tabletBannerSize", "largeBanner"}}, {}));
    network("inmobi").showBanner({}, QBAds::bottomRight, bannerAnswer);
    EXPECT_EQ(plugin.calls.back(), R"(showBanner -728,-90 ["largeBanner"])");
}

TEST_F(BridgesTest, KeysShareANetworkUnlessItRunsInstancesAndEachServesOnlyItsIds) {
    auto& one = scripted("AdX1");
    auto& two = scripted("AdX2");
    auto& mopub = scripted("QBNMoPub");
    // The "adx" keys get an instance each, numbered in the order of first use: "adx-1" takes
    // "AdX1" and "adx-2" takes "AdX2".
    EXPECT_TRUE(network("adx-1").init({{"interstitialId", "i"}}, {}));
    EXPECT_TRUE(network("adx-2").init({{"bannerId", "b"}}, {}));
    EXPECT_TRUE(network("mopub").init({{"phoneBannerId", "b"}}, {}));
    // MoPub runs no instances, so a numbered key leads to the same network.
    EXPECT_EQ(&network("mopub-7"), &network("mopub"));
    for (const char* key : {"adx-1", "adx-2", "mopub"}) {
        // A request for which the network has no id is refused by the bridge itself: the banner of
        // "adx-1" and the interstitials of "adx-2" and "mopub". MoPub's banner gets no answer
        // here, as its plug-in reports nothing.
        network(key).showBanner({}, {}, bannerAnswer);
        network(key).prepareInterstitial("Home", answer);
    }
    two.bannerLoaded(true);
    EXPECT_THAT(one.calls, ElementsAre(R"(init [null,"i"])", "cache"));
    // There is no "init" in this log, because MoPub was given no interstitial id.
    EXPECT_THAT(mopub.calls, ElementsAre(R"(showBanner 0,0 ["b",true])"));
    EXPECT_THAT(bannerAnswers, ElementsAre("adx-1 false", "adx-2 true"));
    EXPECT_THAT(answers, ElementsAre(nullptr, nullptr));
    // A key is a known name, optionally followed by one hyphen and a number; none of these has
    // that form.
    for (const char* key : {"adx-1-2", "adx-", "adx1", "-1", "", "12"}) {
        EXPECT_FALSE(NetworkLoader::networkExists(key)) << key;
    }
    EXPECT_FALSE(NetworkLoader::isNetworkOfType("adcolony", AdType::interstitial));
}

TEST_F(BridgesTest, AnAdIsGoodOnlyWhileItsSlotHoldsIt) {
    auto& plugin = scripted("QBNAppLovin");
    AdNetwork& bridge = started("applovin");
    plugin.takeCalls();
    bridge.prepareInterstitial("Home", answer);
    // The first load fills the slot and the second replaces it, each with an answer of its own.
    // The failed one answers null but leaves the second ad in place, so the request for "Other"
    // gets answers[1] at once and the plug-in is not told to cache again.
    for (const bool loaded : {true, true, false}) plugin.loaded(loaded, "");
    bridge.prepareInterstitial("Other", answer);
    ASSERT_THAT(answers, ElementsAre(testing::NotNull(), testing::Ne(answers[0]), nullptr, answers[1]));

    // Neither call reaches the plug-in: answers[1] is an interstitial and not a rewarded ad, and
    // answers[0] has been replaced in the slot.
    bridge.showIncentivizedInterstitial(answers[1], [](bool) { FAIL(); });
    bridge.displayInterstitial(answers[0], "Home");
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("cache"));
    bridge.displayInterstitial(answers[1], "Home");
    // The first show emptied the slot, so the same ad cannot be shown twice.
    bridge.displayInterstitial(answers[1], "Home");
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("show"));

    plugin.loaded(true, "");
    // The old ad stays invalid even though a new load was just reported, and after this failed
    // check no prepared ad is left either.
    EXPECT_FALSE(bridge.validateCache(answers[0]));
    EXPECT_FALSE(bridge.getPreparedInterstitial("Home"));
}

TEST_F(BridgesTest, NetworksThatLoadByThemselvesAreAskedOnTheNextTick) {
    auto& adcolony = scripted("QBNAdcolony");
    auto& supersonic = scripted("plugin.supersonic");
    EXPECT_FALSE(network("supersonic").init(everyParameter, {}));
    EXPECT_TRUE(printed("Failed to get Advertising Id - Skipping Supersonic Init"));
    providePlugin<AdvertisingIdPlugin>(NativeInfoPlugin::name);
    // Made anew, so that it works with the plug-in provided just before.
    provide<QBNativeInfo>();

    for (const char* key : {"adcolony", "supersonic"}) {
        started(key).prepareInterstitial("Home", answer);
        network(key).prepareIncentivizedInterstitial(answer);
    }
    // Nothing is answered within the call itself, so a caller can finish its own work before its
    // callback runs.
    EXPECT_THAT(answers, IsEmpty());
    tick();
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(nullptr, testing::NotNull(), nullptr, nullptr));

    network("adcolony").prepareInterstitial("Home", answer);
    network("supersonic").prepareIncentivizedInterstitial(answer);
    // Set after the requests but before the tick: the ads that follow show that readiness is
    // looked up when answering, not when asked.
    adcolony.isReady = supersonic.isReady = true;
    tick();
    EXPECT_THAT(answers, ElementsAre(testing::NotNull(), testing::NotNull()));
    // The two calls counted are the "init" of each network.
    EXPECT_EQ(adcolony.calls.size() + supersonic.calls.size(), 2) << "neither is told to load";
}

TEST_F(BridgesTest, MobileCoreSwallowsOneBackPressWhereItsPlugInCanReleaseTheKey) {
    // Platform, whether the plug-in can release the key, and how many of two presses get through.
    for (const auto& [platformName, offers, pressesHeard] :
         {std::tuple{"Android", true, 1}, {"Android", false, 2}, {"iPhone OS", true, 2}}) {
        restartOn(platformName);
        backPresses = 0;
        auto& plugin = scripted("QBNMobileCore");
        plugin.offersBackKeyRelease = offers;
        AdNetwork& bridge = started("mobilecore");
        // Two displays must not add up: on Android one press is swallowed and the second is heard,
        // not both lost.
        for (int display = 0; display < 2; ++display) {
            plugin.loaded(true, "");
            bridge.displayInterstitial(bridge.getPreparedInterstitial("Home"), "Home");
        }
        if (offers) plugin.releaseBackKey();
        pressKey("back");
        pressKey("back");
        EXPECT_EQ(backPresses, pressesHeard) << platformName;
    }
}

TEST_F(BridgesTest, ChartboostHoldsTheBackKeyOnceFromAShowToItsClosing) {
    auto& plugin = scripted("QBNChartboost");
    AdNetwork& bridge = started("chartboost");
    plugin.takeCalls();
    bridge.prepareInterstitial("Home", answer);
    plugin.loaded(true, "Home");
    // A repeated load for the same place does not spoil the first ad, as answers[0] can still be
    // shown below.
    plugin.loaded(true, "Home");
    EXPECT_FALSE(bridge.getPreparedInterstitial("Other"));
    bridge.displayInterstitial(answers[0], "Home");
    EXPECT_FALSE(bridge.getPreparedInterstitial("Home"));
    bridge.showMoreGames();
    // The interstitial and the more-games screen are both open, yet the plug-in gets the press
    // once. After closed() the next press goes to the application again.
    pressKey("back");
    plugin.closed();
    pressKey("back");

    plugin.rewardedLoaded(true);
    bridge.showIncentivizedInterstitial(bridge.getPreparedIncentivizedInterstitial(), [](bool) {});
    pressKey("back");
    plugin.rewardedClosed(false);
    pressKey("back");
    EXPECT_THAT(plugin.calls,
                ElementsAre("cache Home", "show Home", "showMoreGames", "backKey", "showRewarded", "backKey"));
    EXPECT_EQ(backPresses, 2);
    // Closing the rewarded video reports to its own callback and does not count as a closed
    // interstitial.
    EXPECT_EQ(closings, 1);
}

TEST_F(BridgesTest, VungleEndsTheShowOfAVideoThatIsGone) {
    auto& plugin = scripted("QBNVungle");
    plugin.isReady = true;
    AdNetwork& bridge = started("vungle");
    const AdRef video = bridge.getPreparedInterstitial("Home");
    // Vungle has one video for both purposes, so both lookups give the same ad.
    EXPECT_EQ(bridge.getPreparedIncentivizedInterstitial(), video);
    plugin.isReady = false;
    EXPECT_FALSE(bridge.validateCache(video));

    std::optional<bool> reward;
    // The video is gone, so nothing is shown, but whoever waits for the end must still hear of it:
    // the interstitial is reported closed and the rewarded show gets false. The one logged call is
    // "init".
    bridge.displayInterstitial(video, "Home");
    bridge.showIncentivizedInterstitial(video, [&](bool completed) { reward = completed; });
    tick();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(reward, false);
    EXPECT_EQ(plugin.calls.size(), 1);
}

TEST_F(BridgesTest, LeadboltLocksTheBackKeyAndTellsAFailedShowFromAFailedLoad) {
    // Leadbolt's plug-in has an interface of its own, so it is scripted here. It writes its calls
    // into one string and keeps the bridge's listener, through which the test raises phases.
    struct Scripted : LeadboltPlugin {
        std::string calls;
        Listener raise;
        void startSession(const Json& apiKey) override { calls += apiKey.dump(); }
        void init(Listener listener) override { raise = listener; }
        void loadModuleToCache(const std::string& module) override { calls += " cache " + module; }
        void loadModule(const std::string& module) override { calls += " show " + module; }
    };
    auto& plugin = providePlugin<Scripted>(LeadboltPlugin::name);
    started("leadbolt");
    // Starting again must not open a second session: "api" appears once in the calls.
    AdNetwork& bridge = started("leadbolt");
    bridge.prepareInterstitial("Home", answer);
    // While loading, a failure answers null, a finished medium changes nothing and a cached module
    // answers with an ad, which gives exactly two answers.
    for (const char* phase : {"onModuleFailed", "onMediaFinished", "onModuleCached"}) plugin.raise(phase);
    bridge.displayInterstitial(answers.back(), "Home");
    // The same phase now comes during a show, so it counts as a closing and adds no third answer.
    plugin.raise("onModuleFailed");
    EXPECT_THAT(answers, ElementsAre(nullptr, testing::NotNull()));
    EXPECT_EQ(plugin.calls, R"("api" cache inapp show inapp)");
    EXPECT_EQ(closings, 1);

    // Loaded twice but closed once: the key is still taken a single time, so one press is
    // swallowed after the closing and the next is heard.
    for (const char* phase : {"onModuleLoaded", "onModuleLoaded", "onModuleClosed"}) plugin.raise(phase);
    EXPECT_EQ(closings, 2);
    pressKey("back");
    EXPECT_EQ(backPresses, 0);
    pressKey("back");
    EXPECT_EQ(backPresses, 1);
}

TEST_F(BridgesTest, OnWindowsPhoneTheEventBridgesStandInForMissingPlugIns) {
    restartOn("WinPhone");
    // Without the factory the "adx" keys have no plug-in to get and fall back on events, whereas
    // QBNVmax is there and is used directly.
    require<Plugins>().byName.erase("QBNAdXFactory");
    auto& ownPlugin = scripted("QBNVmax");
    setHostSetting("ads.smaatoPublisherId", "1234567");
    std::vector<std::string> sent;
    runtime().addEventListener<WPEvent>(*this, [&](const WPEvent& event) {
        // Names with "call" go out from the bridges. The answers dispatched below pass through the
        // same listener and are left out.
        if (event.name.find("call") != std::string::npos) sent.push_back(event.name + " " + event.fields.dump());
    });

    for (const char* key : {"inmobi", "smaato", "vmax", "adx-2"}) started(key);
    network("inmobi").showBanner({10, 20}, {}, bannerAnswer);
    dispatchWPEvent("WP8InMobi-bannerLoadedEvent", {{"type", "banner"}});
    network("adx-2").prepareInterstitial("Home", answer);
    // The key "adx-2" speaks as "WPAdx-1", so the number in an event name is not the number in the
    // key.
    dispatchWPEvent("WPAdx-1-interstitialLoadedEvent", {{"success", true}});
    network("adx-2").displayInterstitial(answers.at(0), "Home");
    dispatchWPEvent("WPAdx-1-interstitialClosed");

    // Smaato's ids go out as numbers here, "11" as 11.0, while the publisher id stays text; its
    // plug-in gets them the other way round, as 42.0 and "11".
    EXPECT_THAT(sent, testing::IsSupersetOf({
                          R"(WP8InMobi-callInit {"appId":"app"})",
                          R"(WP8InMobi-callShowBanner {"onPhone":true,"x":10.0,"y":20.0})",
                          R"(WP8Smaato-callInit {"bannerId":11.0,"interstitialId":12.0,"publisherId":"1234567"})",
                          R"(WPAdx-1-callInit {"bannerId":"b","interstitialId":"i"})",
                          "WPAdx-1-callShowInterstitial {}",
                      }));
    EXPECT_THAT(bannerAnswers, ElementsAre("inmobi true"));
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(ownPlugin.calls.size(), 1);
    EXPECT_FALSE(printed("QBNInMobi missing"));
}

}  // namespace
}  // namespace qb
