/*
 * Drives the ad mediation from outside: a test serves a JSON network list through the loopback
 * server, moves time with advance or tick, lets scripted plugins answer, and then compares the
 * calls those plugins received with signals, console output and visible text. Plugins are scripted
 * before the list is started, because starting it registers them and may ask them for ads at once.
 * Take-style helpers empty what they return, so an expectation covers what happened since the
 * previous look. The list tests check parsing and ordering, the debug tests the dummy ads, and the
 * remaining fixtures banner, interstitial and rewarded behaviour.
 */
#include "AdsTest.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/net/Http.hpp"
#include "qbkitlibrary/ads/mediation/NetworkLoader.hpp"
#include "qbkitlibrary/ads/mediation/NetworkOrdering.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "support/engine/Listening.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"

namespace qb {
namespace {

constexpr auto rewardedOffer = IncentivizedOfferType::kQBAdsIncentivizedInterstitialType;
// The weight of 1000 would let vmax win a draw, so a test that still sees dummy ads proves that
// the listed network was left out.
constexpr const char* debugList = R"({"configs": {"debug": true}, "types": {"interstitials": {"Home": {}}},
    "networks": [{"name": "vmax", "type": ["banner", "interstitial"], "enabled": true, "weight": 1000}]})";

using AdsListTest = AdsTest;

// An empty address is a valid way to have no ads, so it makes no request and no error. A store
// without an address counts as a configuration error and is reported once.
TEST_F(AdsListTest, AnEmptyAddressFetchesNothingAndAMissingOneIsReported) {
    provide<QBAdsConfig>(QBAdsConfig{.urlAndroid = ""});
    ads().showBanner();
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    EXPECT_EQ(http().pendingCount(), 0);
    EXPECT_THAT(takeErrorHits(), IsEmpty());

    store = {.microsoft = true};
    restart();
    ads();
    EXPECT_THAT(takeErrorHits(), ElementsAre("Missing ads url for store 'microsoft'."));
}

TEST_F(AdsListTest, ABadListConfiguresNothing) {
    // Leaves the array and the outer object open, so the argument has to close both. The valid
    // dummyBanner entry comes first, which shows that a fault further on discards the good entries
    // before it too.
    const auto listWith = [](const std::string& rest) {
        return R"({"networks": [{"name": "dummyBanner", "type": ["banner"], "enabled": true, "weight": 1})" + rest;
    };
    const char* failed = "Download of ads information failed";
    const char* invalid = "contained invalid json";
    // The first three replies are refused as downloads: an empty body, a 500 whose body is itself
    // a valid list, and a body of more than 300,000 bytes. The others arrive but fail as a list,
    // by broken syntax, extreme nesting or a value of the wrong kind, such as "60" as a string for
    // cutOffTimer.
    const std::tuple<LoopbackServer::Reply, const char*> cases[] = {
        {{.body = ""}, failed},
        {{.status = 500, .body = listWith("]}")}, failed},
        {{.body = listWith("]" + std::string(300'000, ' ') + "}")}, failed},
        {{.body = listWith("")}, invalid},
        {{.body = "[1]"}, invalid},
        {{.body = std::string(100'000, '[') + std::string(100'000, ']')}, invalid},
        {{.body = listWith(", 7]}")}, invalid},
        {{.body = listWith(R"(, {"name": "vmax", "type": "banner"}]})")}, invalid},
        {{.body = listWith(R"(], "configs": {"interstitial": {"cutOffTimer": "60"}}})")}, invalid},
        {{.body = listWith(R"(], "types": {"interstitials": {"Home": {"networks": [true]}}}})")}, invalid},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 160));
        restart();
        // Drops the output of the previous case, which could otherwise satisfy the check for the
        // same message.
        console.clear();
        server.reply("/ads.json", reply);
        ads();
        awaitHttp();
        ads().showBanner();
        EXPECT_TRUE(printed(message));
        EXPECT_THAT(visibleTexts(), IsEmpty());
    }
    restart();
    // Some oddities are tolerated: an entry with an unknown type and no name, an array where
    // configs is normally an object, and an unknown key. The dummy banner is still configured.
    startAds(listWith(R"(, {"type": ["sound"]}], "configs": [], "later": 1})"));
    ads().showBanner();
    EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Banner Ad"));
    EXPECT_TRUE(printed("sound network"));
}

// While the list request is open, requests for ads end at once with a message instead of being
// queued. The reward callback must stay uncalled, so calling it fails the test, and the pending
// count of 1 shows that the download itself has not been given up.
TEST_F(AdsListTest, NothingWaitsForAListThatNeverComes) {
    server.hang("/ads.json");
    ads().showIncentivizedOffer([](bool) { FAIL(); }, rewardedOffer);
    advance(1s);
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_TRUE(printed("Unknown screen, QBInterstitial not configurated"));
    EXPECT_TRUE(printed("Incentivzed interstitial not configured"));
    EXPECT_EQ(http().pendingCount(), 1);
}

// The entries fail in different ways: mopub lacks a banner id and reports an error, inmobi only
// prints a message, startapp has no "enabled" and is not registered, and "nobody" is passed over
// silently. The key "vmax-3" reaches the QBNVmax plugin in spite of its suffix.
TEST_F(AdsListTest, ANetworkThatCannotStartIsSkippedAndTheOthersGoOn) {
    auto& vmax = scripted("QBNVmax");
    auto& disabled = scripted("QBNStartApp");
    startAds(R"({"configs": {"debug": true}, "networks": [
        {"name": "mopub", "type": ["banner"], "enabled": true, "weight": 9},
        {"name": "inmobi", "type": ["banner"], "enabled": true, "weight": 9},
        {"name": "startapp", "type": ["banner"], "weight": 9},
        {"name": "nobody", "type": ["banner"], "enabled": true, "weight": 9},
        {"name": "vmax-3", "type": ["interstitial", "banner"], "enabled": true, "weight": 1}]})");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("QBMoPub requires at least one bannerId")));
    EXPECT_TRUE(printed("Network 'inmobi': Couldn't load module or failed to initialize."));
    EXPECT_FALSE(printed("nobody") || printed("Dummy Ads"));
    EXPECT_EQ(disabled.registered, "");
    EXPECT_EQ(vmax.registered, "blockUI autorefresh=false banner loaded closed ");

    // The bridge answers as "vmax", and that still settles the load of "vmax-3".
    ads().showBanner();
    vmax.bannerLoaded(true);
    // Twenty seconds is beyond the 15-second banner load limit. An unsettled load would have added
    // a hideBanner to the single showBanner.
    advance(20s);
    EXPECT_EQ(vmax.takeCalls().size(), 1);
}

// Settings are given as weight, then backfill priority. The weights 3 and 1 add up to 4, so 4000
// draws should give about 3000 and 1000. Backfill follows in ascending priority, which puts spare
// (2) before seldom (9). A priority of 0 keeps a network out of backfill, so often is missing when
// seldom is drawn, and the network with {0, 0} appears in neither list.
TEST_F(AdsListTest, SeededDrawsFollowTheWeightsAndBackfillFollowsThePriorities) {
    runtime().random().seed(11);
    const auto network = [](const char* key, NetworkSettings settings) {
        AdNetwork* instance = require<NetworkLoader>().getInstance(key);
        instance->addConfiguration(AdType::interstitial, settings);
        return instance;
    };
    AdNetwork* often = network("vmax", {3, 0});
    AdNetwork* seldom = network("mopub", {1, 9});
    AdNetwork* spare = network("inmobi", {0, 2});
    const NetworkList all{often, seldom, spare, network("smaato", {0, 0})};

    NetworkOrdering ordering(AdType::interstitial, "Home", all);
    std::map<NetworkList, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) ++drawn[ordering.generateNewOrderedNetworkList()];
    EXPECT_NEAR((drawn[{often, spare, seldom}]), 3000, 100);
    EXPECT_NEAR((drawn[{seldom, spare}]), 1000, 100);
    EXPECT_EQ(drawn.size(), 2);

    // With no weight above zero for this tag there is nothing to draw, and the list consists of
    // backfill alone: seldom at its new priority 1, then spare at 2. The override is bound to the
    // tag, so the ordering for "Home" still reads weight 3.
    often->addExtraConfiguration(AdType::interstitial, "Quiet", {.weight = 0});
    seldom->addExtraConfiguration(AdType::interstitial, "Quiet", {.weight = 0, .backfillPriority = 1});
    EXPECT_THAT(NetworkOrdering(AdType::interstitial, "Quiet", all).getOrderedNetworkList(),
                ElementsAre(seldom, spare));
    EXPECT_EQ(ordering.getNetworkField(*often, &NetworkSettings::weight), 3);
    EXPECT_THAT(NetworkOrdering(AdType::banner, "Home", all).getOrderedNetworkList(), IsEmpty());
}

class DebugNetworksTest : public AdsTest {
protected:
    // The application's own debug flag brings in the dummy networks in place of the listed ones.
    // The debug flag inside the list is not enough for that, as the list tests set it and see no
    // dummy ads. Tapping a dummy ad opens the site host set here.
    void SetUp() override {
        config.debug = true;
        writeResource("assets/Sounds/tune.wav", toneFile(440, 1s));
        AdsTest::SetUp();
        setHostSetting("app.siteHost", "https://maker.example");
    }
};

TEST_F(DebugNetworksTest, ABannerShowsAtItsAnchorUntilTheApplicationIsSuspended) {
    auto& real = scripted("QBNVmax");
    startAds(debugList);
    ads().setBannerAnchorPoint(QBAds::bottomCenter);
    ads().setBannerPosition(160, 480);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    ads().showBanner();
    advance(65s);
    ASSERT_THAT(visibleTexts(), ElementsAre("Dummy Banner Ad"));
    // The anchor is the middle of the bottom edge, so a position of y = 480 and a centre of y =
    // 455 mean a banner 50 high that lies above the given point.
    EXPECT_EQ(findText("Dummy Banner Ad")->contentBounds().center(), (Point{160, 455}));
    tapText("Dummy Banner Ad");
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("https://maker.example"));

    // Suspending removes the banner for good: 65 seconds after resuming it has not returned
    // without a new showBanner.
    runtime().suspend();
    runtime().resume();
    advance(65s);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_EQ(real.registered, "");
}

// The list asks for weight 7 and priority 3, but the built-in values 100 and 1 stay in force.
TEST_F(DebugNetworksTest, TheListCannotReconfigureTheDebugBanner) {
    startAds(R"({"configs": {"debug": true}, "networks": [{"name": "dummyBanner", "type": ["banner"],
        "enabled": true, "bannerWeight": 7, "bannerBackfillPriority": 3}]})");
    const AdNetwork* banner = require<NetworkLoader>().getInstance("dummyBanner");
    EXPECT_EQ(banner->getConfigurationField(AdType::banner, "BannerScreen", &NetworkSettings::weight), 100);
    EXPECT_EQ(banner->getConfigurationField(AdType::banner, "BannerScreen", &NetworkSettings::backfillPriority), 1);
}

TEST_F(DebugNetworksTest, AnInterstitialShowsWhenItArrivesAndClosesInThreeWays) {
    startAds(debugList);
    // Counted before the banner and the interstitials exist, so the equal count at the end shows
    // that none of their objects are left behind.
    const auto objects = runtime().liveCounts().objects;
    ads().showBanner();
    const std::function<void()> ways[] = {[this] { tapCloseButton(); }, [this] { pressKey("back"); },
                                          [this] {
                                              // This tap lands on the ad itself, which closes it
                                              // and opens its address. The close button and the
                                              // back key open nothing, hence exactly one opened
                                              // address after three rounds.
                                              tap({40, 40});
                                          }};
    for (const auto& close : ways) {
        EXPECT_TRUE(ads().showInterstitial("Home"));
        advance(2700ms);
        EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Interstitial Ad\nHome"));
        EXPECT_FALSE(ads().showInterstitial("Home"));
        // The rewarded video loads in the background and its signal can fall into this round. It
        // is removed so that the comparison covers the interstitial's signals only.
        std::erase(signals, "kQBAdsIncentivizedInterstitialLoaded");
        close();
        EXPECT_THAT(takeSignals(), ElementsAre("kQBWillBlockUI", "closedInterstitial"));
    }
    tick();
    EXPECT_EQ(fakeNative().openedUrls.size(), 1);
    EXPECT_EQ(runtime().liveCounts().objects, objects);
}

TEST_F(DebugNetworksTest, AVideoPausesTheSoundAndRewardsOnlyWhenWatchedToItsEnd) {
    auto& tracker = provideFakeTracker();
    configQB().debug = false;  // In a debug build analytics would only print its hits.
    analytics().initCollectingHits();
    configQB().debug = true;
    startAds(debugList);
    const Channel tune = qbAudio().playSound(newSound({.file = "assets/Sounds/tune.wav", .loops = -1})).value();
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());

    std::vector<bool> rewards;
    // Waits for a video to load, watches it for the given time and closes it. The 2100 ms are
    // needed in both rounds, because a shown video is used up and the next has to load. A failed
    // ASSERT leaves only this lambda, not the test.
    const auto watch = [&](Millis time, const char* status, const IncentivizedOfferParams& params) {
        advance(2100ms);
        ASSERT_TRUE(ads().hasIncentivizedOfferAvailable());
        ads().showIncentivizedOffer([&](bool completed) { rewards.push_back(completed); }, rewardedOffer, params);
        advance(time);
        EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Interstitial Video", status));
        EXPECT_FALSE(audio().isPlaying(tune));
        EXPECT_FALSE(ads().showInterstitial("Home"));
        tapCloseButton();
        tick();
        EXPECT_TRUE(audio().isPlaying(tune));
    };
    // Closing with one second left yields false, while closing after the thank-you text yields
    // true. The first call names no reward, which analytics records as "Unknown".
    watch(4500ms, "1 seconds left for reward", {});
    watch(8s, "Thanks for \"watching\".", {.reward = "honey"});
    EXPECT_THAT(rewards, ElementsAre(false, true));
    EXPECT_THAT(tracker.calls, testing::IsSupersetOf({"event QB-Ads|Accepted and Skipped Ad|Reward : Unknown|",
                                                      "event QB-Ads|Accepted and Watched Ad|Reward : honey|"}));
}

/// Vmax is always drawn; InMobi and then StartApp fill in for it.
class ThreeNetworksTest : public AdsTest {
protected:
    // The pointers are set again after the base launch, so tests that restart go on with the
    // plugins of the current run.
    void launch() override {
        AdsTest::launch();
        first = &scripted("QBNVmax");
        second = &scripted("QBNInMobi");
        third = &scripted("QBNStartApp");
    }

    // Both arguments must be complete JSON values, as they are pasted into the list. The networks
    // are listed in reverse of the expected order, so a correct order can only come from weights
    // and priorities. For banners that is vmax, inmobi, startapp. For interstitials, startapp's
    // priority of 0 excludes it and inmobi is the last resort.
    void startWith(const std::string& configs, const std::string& screens = "{}") {
        startAds(R"({"configs": )" + configs + R"(, "types": {"interstitials": )" + screens + R"(}, "networks": [
            {"name": "startapp", "type": ["banner", "interstitial"], "enabled": true, "bannerBackfillPriority": 2,
             "interstitialBackfillPriority": 0, "networkParams": {"appId": "a", "devId": "d"}},
            {"name": "inmobi", "type": ["banner", "interstitial"], "enabled": true, "bannerBackfillPriority": 1,
             "networkParams": {"appId": "a"}},
            {"name": "vmax", "type": ["banner", "interstitial"], "enabled": true, "weight": 1}]})");
    }

    /// What the three have been asked since the last look, as "1 showBanner" and so on.
    std::vector<std::string> asked() {
        // The result is grouped by plugin, not by time: "1 showBanner" before "3 hideBanner" says
        // nothing about which came first.
        std::vector<std::string> all;
        int number = 0;
        for (ScriptedAdPlugin* plugin : {first, second, third}) {
            ++number;
            for (const auto& call : plugin->takeCalls()) {
                // Keeps the word before the first space and drops the arguments. A call without
                // arguments is kept whole, since find then returns npos.
                all.push_back(fmt::format("{} {}", number, call.substr(0, call.find(' '))));
            }
        }
        return all;
    }

    /// Has a network report a loaded interstitial, and lets the mediation act on it.
    void deliver(ScriptedAdPlugin* plugin, bool loaded = true) {
        plugin->loaded(loaded, "");
        tick(4);
    }

    ScriptedAdPlugin *first = nullptr, *second = nullptr, *third = nullptr;
};

using BannerTest = ThreeNetworksTest;

// The second showBanner adds no request. With a period of 45 seconds nothing moves at 44, and at
// 45 a new draw picks vmax again, as it is the only network with a weight. After blockUI the
// rotation stays stopped beyond a full period.
TEST_F(BannerTest, RotatesUntilATapOpensAFullScreenView) {
    startWith(R"({"banner": {"cyclingPeriod": 45}})");
    ads().showBanner();
    ads().showBanner();
    first->bannerLoaded(true);
    advance(44s);
    EXPECT_THAT(asked(), ElementsAre("1 showBanner"));
    advance(1s);
    EXPECT_THAT(asked(), ElementsAre("1 hideBanner", "1 showBanner"));

    first->bannerLoaded(true);
    first->blockUI();
    advance(50s);
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_THAT(signals, ElementsAre("kQBWillBlockUI"));
}

// A failure hides the failed banner and asks the next network. When the third fails, the drawn
// network gets one more try, and its second failure ends the attempts, so a further minute brings
// no calls.
TEST_F(BannerTest, BackfillsByPriorityAndThenGivesUp) {
    startWith("{}");
    ads().showBanner();
    asked();
    const auto fail = [this](ScriptedAdPlugin* plugin) {
        plugin->bannerLoaded(false);
        tick();
        return asked();
    };
    EXPECT_THAT(fail(first), ElementsAre("1 hideBanner", "2 showBanner"));
    EXPECT_THAT(fail(second), ElementsAre("2 hideBanner", "3 showBanner"));
    EXPECT_THAT(fail(third), ElementsAre("1 showBanner", "3 hideBanner"));
    EXPECT_THAT(fail(first), ElementsAre("1 hideBanner"));
    advance(60s);
    EXPECT_THAT(asked(), IsEmpty());
}

TEST_F(BannerTest, ALateAnswerChangesNothing) {
    startWith("{}");
    ads().showBanner();
    advance(15100ms);
    EXPECT_THAT(asked(), ElementsAre("1 showBanner", "1 hideBanner", "2 showBanner"));
    // The first network was given up after 15 seconds, so its success now must neither show its
    // banner nor settle the load running at the second. That load keeps its own 15-second limit.
    first->bannerLoaded(true);
    EXPECT_TRUE(printed("late response"));
    advance(15100ms);
    EXPECT_THAT(asked(), ElementsAre("2 hideBanner", "3 showBanner")) << "the second load still times out";

    third->bannerLoaded(true);
    // The third network's banner is already up. A late failure from the second must not hide it or
    // start another backfill.
    second->bannerLoaded(false);
    advance(1s);
    EXPECT_THAT(asked(), IsEmpty());
}

// Moving the banner during a load hides it but does not ask again until the running load has
// answered. Then the outdated banner is hidden and requested at the new position.
TEST_F(BannerTest, ALoadThatIsNoLongerWantedIsTornDownWhenItAnswers) {
    startWith("{}");
    ads().showBanner();
    ads().setBannerPosition(0, 100);
    EXPECT_THAT(asked(), ElementsAre("1 showBanner", "1 hideBanner"));
    first->bannerLoaded(true);
    // Reads the plugin directly because asked() would cut off the arguments. The position 0,100
    // reaches the plugin as 0,200.
    EXPECT_THAT(first->takeCalls(), ElementsAre("hideBanner", "showBanner 0,200 []"));

    first->bannerLoaded(false);
    ads().hideBanner();
    advance(60s);
    EXPECT_THAT(asked(), ElementsAre("1 hideBanner")) << "no backfill for a banner that was hidden meanwhile";
}

using InterstitialTest = ThreeNetworksTest;

// The next network is asked after 5 seconds while the first is still awaited. The second is also
// the last in this order, so its failure ends the request. The first network's ad then arrives
// within 15 seconds and is kept without being shown.
TEST_F(InterstitialTest, ASlowNetworkIsJoinedByTheNextAndAbandonedInTheEnd) {
    startWith("{}", R"({"Home": {}})");
    EXPECT_TRUE(ads().showInterstitial("Home"));
    advance(4800ms);
    EXPECT_THAT(asked(), ElementsAre("1 cache"));
    advance(300ms);
    EXPECT_THAT(asked(), ElementsAre("2 cache"));
    deliver(second, false);
    deliver(first);
    EXPECT_THAT(asked(), IsEmpty()) << "the pass has failed, so the request is over";
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Home"));

    restart();
    startWith("{}", R"({"Home": {}})");
    // The same late success beyond 15 seconds is dropped, so no ad is held.
    advance(15100ms);
    deliver(first);
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Home"));
}

// With showAfterCalls at 3, the first three requests are refused and the fourth passes. They are
// spread over three runs as 1 + 1 + 2, which gives the stored showCount of 4. The first one counts
// although no list had been loaded, and the third is refused although an ad is held.
TEST_F(InterstitialTest, SkippedFirstRequestsAreCountedAcrossRestarts) {
    const char* configs = R"({"interstitial": {"showAfterCalls": 3}})";
    EXPECT_FALSE(ads().showInterstitial("Home"));
    kill();
    restart();
    startWith(configs, R"({"Home": {}})");
    EXPECT_FALSE(ads().showInterstitial("Home"));
    kill();
    restart();
    startWith(configs, R"({"Home": {}})");
    deliver(first);
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_TRUE(printed("Still skipping calls"));
    EXPECT_TRUE(ads().showInterstitial("Home"));
    EXPECT_THAT(asked(), ElementsAre("1 cache", "1 show"));
    EXPECT_EQ(tableToDisk().read({"QBInterstitialInfo.json"}), (Json{{"showCount", 4}}));
}

// At 0 s a request passes, at 59 s it is refused, and at 60 s it passes, so a refusal does not
// restart the timer. "Free" ignores the cut-off at 90 s but does restart it, so "Home" is refused
// at 121 s, only 31 seconds later. The empty network lists show that true means an accepted
// request, not a shown ad.
TEST_F(InterstitialTest, TheCutOffRunsFromTheLastRequestThatPassedItAtAnyTag) {
    startWith(R"({"interstitial": {"cutOffTimer": 60}})",
              R"({"Home": {"networks": []}, "Free": {"networks": [], "ignoreCutOff": true}})");
    const auto after = [this](Millis time, const char* tag) {
        advance(time);
        return ads().showInterstitial(tag);
    };
    EXPECT_TRUE(after(0s, "Home"));
    EXPECT_FALSE(after(59s, "Home"));
    EXPECT_TRUE(after(1s, "Home"));
    EXPECT_TRUE(after(30s, "Free"));
    EXPECT_FALSE(after(31s, "Home"));
    EXPECT_TRUE(printed("No networks configured for Home"));
}

// A priority of -1 prevents loading at the start, so the request for "A" triggers the first load.
// Ignoring it cancels the display but not the load, and the ad is then held and shown for "B". The
// next load waits until that interstitial has closed.
TEST_F(InterstitialTest, AnIgnoredRequestShowsNothingAndItsAdServesTheNextAtAnyTag) {
    startWith("{}", R"({"A": {"initialLoadPriority": -1}, "B": {"initialLoadPriority": -1}})");
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_TRUE(ads().showInterstitial("A"));
    ads().ignorePendingInterstitial();
    tick();
    deliver(first);
    EXPECT_TRUE(printed("Display aborted due to ignore pending"));
    EXPECT_THAT(asked(), ElementsAre("1 cache"));

    EXPECT_TRUE(ads().showInterstitial("B"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("A"));
    advance(1s);
    EXPECT_THAT(asked(), ElementsAre("1 show")) << "nothing loads behind an interstitial";
    first->closed();
    tick(3);
    EXPECT_THAT(asked(), ElementsAre("1 cache"));
}

TEST_F(InterstitialTest, AHeldAdShowsAtOnceExceptWhereTheProbabilityIsZero) {
    startWith("{}", R"({"Never": {"prob": 0}, "Rarely": {"prob": 1e-9, "initialLoadPriority": -1,
        "networks": ["nobody", {"name": "nothing", "interstitialWeight": 5}, "vmax"]}})");
    // Neither tag loads at the start, one for its zero probability and the other for its priority
    // of -1. The plugin thus reports an ad that was not requested, and it is held all the same.
    // The unknown names in the list for "Rarely" do not keep vmax from serving it.
    deliver(first);
    EXPECT_FALSE(ads().showInterstitial("Never"));
    advance(1s);
    EXPECT_THAT(asked(), IsEmpty());
    EXPECT_TRUE(ads().showInterstitial("Rarely"));
    EXPECT_THAT(asked(), ElementsAre("1 show"));
}

// If the first request for an unlisted tag were drawn at three in ten, five seeds would succeed
// together with a chance of 0.3^5, about 0.0024. Success at every seed therefore shows that no
// draw took place.
TEST_F(InterstitialTest, AnUnnamedTagHoldsNothingUntilAskedAndThenShowsAHeldAdWithoutADraw) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        restart();
        runtime().random().seed(seed);
        startWith("{}", R"({"Home": {}})");
        deliver(first);
        EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Home"));
        EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Elsewhere")) << seed;
        EXPECT_TRUE(ads().showInterstitial("Elsewhere")) << seed;
        EXPECT_THAT(asked(), ElementsAre("1 cache", "1 show")) << seed;
    }
}

TEST_F(InterstitialTest, AnUnnamedTagShowsThreeTimesInTen) {
    runtime().random().seed(5);
    startWith("{}", R"({"Home": {}})");
    deliver(first);
    int shown = 0;
    for (int request = 0; request < 200; ++request) {
        if (!ads().showInterstitial("Elsewhere")) continue;
        ++shown;
        first->closed();
        tick(4);
        // A shown ad is used up, so another is delivered before the next request. Otherwise the
        // count would measure missing ads as well as the draw.
        deliver(first);
        tick(6);
    }
    // Three tenths of 200 requests is 60. One standard deviation is about 6.5, so the margin of 20
    // is roughly three of them.
    EXPECT_NEAR(shown, 60, 20);
}

// Lower priorities load first, so C (1) precedes B (2), then comes A without a priority, and D
// with -1 is left out. The second "c" must not pass for the ad B is waiting for. These ads name a
// placement and serve only that tag, so D stays without one, unlike ads reported with an empty
// placement.
TEST_F(InterstitialTest, TagsLoadByPriorityAndAnAdForAnotherTagIsNoAnswer) {
    auto& plugin = scripted("QBNPlayhaven");
    startAds(R"({"networks": [{"name": "playhaven", "type": ["interstitial"], "enabled": true,
        "networkParams": {"appToken": "t", "appSecret": "s"}}], "types": {"interstitials":
        {"A": {}, "B": {"initialLoadPriority": 2}, "C": {"initialLoadPriority": 1}, "D": {"initialLoadPriority": -1}}}})");
    for (const char* placement : {"c", "c", "b", "a"}) {
        plugin.loaded(true, placement);
        tick(4);
    }
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("cache c", "cache b", "cache a"));
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("A"));
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("B"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("D"));
}

TEST_F(InterstitialTest, TimeEndsAnUnclosedInterstitialAndExpiresTheCache) {
    // Moves the wall clock while the application is suspended, so the time away is noticed on
    // resuming. This differs from advance, which lets the running application live through the
    // time.
    const auto stayAway = [this](std::chrono::seconds time) {
        runtime().suspend();
        wallTime += time;
        runtime().resume();
        tick(3);
    };
    startWith("{}", R"({"Home": {}})");
    deliver(first);
    ads().showInterstitial("Home");
    // After 29 seconds away the interstitial still counts as open. The second absence makes it 60
    // in total, and the closing signal is sent although the plugin never reported a close.
    stayAway(29s);
    EXPECT_THAT(takeSignals(), ElementsAre("kQBWillBlockUI"));
    stayAway(31s);
    EXPECT_THAT(takeSignals(), ElementsAre("closedInterstitial"));

    deliver(first);
    // A held ad survives 7 hours, but after 16 in total it has expired and a new load starts.
    stayAway(7h);
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Home"));
    asked();
    stayAway(9h);
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Home"));
    EXPECT_THAT(asked(), ElementsAre("1 cache"));

    deliver(first);
    ads().showInterstitial("Home");
    // While the application runs, an interstitial that is not reported closed blocks further
    // requests at 14 seconds and no longer at 15.
    advance(14s);
    EXPECT_FALSE(ads().showInterstitial("Home"));
    advance(1s);
    EXPECT_TRUE(ads().showInterstitial("Home"));
}

class RewardedTest : public AdsTest {
protected:
    void offer() {
        // Results go into a member because the callback can run long after offer() has returned.
        ads().showIncentivizedOffer([this](bool completed) { rewards.push_back(completed); }, rewardedOffer);
    }

    std::vector<bool> rewards;
};

// A rewarded load is more patient than an interstitial one: the second network is not asked within
// 29 seconds, and answers after 229 seconds still count. Both videos are kept, so there are two
// loaded signals and two offers can be served without another load.
TEST_F(RewardedTest, EverySuccessOfAPassIsCachedAndOneVideoShowsAtATime) {
    auto& slow = scripted("QBNAppLovin");
    auto& spare = scripted("QBNChartboost");
    startAds(R"({"networks": [{"name": "applovin", "type": ["incentivizedInterstitial"], "enabled": true, "weight": 1},
        {"name": "chartboost", "type": ["incentivizedInterstitial"], "enabled": true,
         "networkParams": {"appId": "a", "appSignature": "s"}}]})");
    offer();
    advance(29s);
    EXPECT_THAT(spare.calls, IsEmpty());
    advance(200s);
    spare.rewardedLoaded(true);
    slow.rewardedLoaded(true);
    EXPECT_THAT(takeSignals(),
                ElementsAre("kQBAdsIncentivizedInterstitialLoaded", "kQBAdsIncentivizedInterstitialLoaded"));

    offer();
    slow.videoStarts();
    offer();
    tick();
    // The offer made during the running video adds no second showRewarded. The calls are read
    // without being emptied, so they cover the whole test.
    EXPECT_THAT(slow.calls, ElementsAre("cacheRewarded", "showRewarded"));
    EXPECT_THAT(rewards, ElementsAre(false));

    advance(60s);  // The first video never reports its end.
    offer();
    spare.videoStops();
    spare.rewardedClosed(true);
    EXPECT_THAT(rewards, ElementsAre(false, true));
    // The unavailable signal comes once, since the spare video was still held after the first had
    // been used.
    EXPECT_THAT(signals,
                ElementsAre("kQBAdsWillStartVideo", "kQBAdsIncentivizedInterstitialUnavailable", "kQBAdsDidStopVideo"));
    tick(2);
    EXPECT_EQ(slow.calls.back(), "cacheRewarded");
}

// The plugin has one video for both ad types and tells its state through isReady, so no cache call
// is expected. Showing it as one type makes the other unavailable until it closes, and an offer
// made in the meantime is answered with false.
TEST_F(RewardedTest, ASharedVideoServesOneAdTypeAndLeavesTheOthersCache) {
    auto& plugin = scripted("QBNVungle");
    plugin.isReady = true;
    startAds(R"({"types": {"interstitials": {"Home": {}}}, "networks": [{"name": "vungle", "enabled": true,
        "type": ["interstitial", "incentivizedInterstitial"], "networkParams": {"appId": "a"}}]})");
    const auto expectReady = [this](bool isReady) {
        tick(6);
        EXPECT_EQ(ads().hasInterstitialReadyForScreen("Home"), isReady);
        EXPECT_EQ(ads().hasIncentivizedOfferAvailable(), isReady);
    };
    expectReady(true);
    ads().showInterstitial("Home");
    offer();
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    plugin.closed();
    expectReady(true);

    offer();
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Home"));
    plugin.rewardedClosed(true);
    expectReady(true);
    EXPECT_THAT(plugin.calls, ElementsAre("show Home", "showRewarded"));
    EXPECT_THAT(rewards, ElementsAre(false, true));

    // The flag is lowered before the plugin reports the invalidation, so the state read afterwards
    // is already the new one. Both ad types then lose the shared video.
    plugin.isReady = false;
    plugin.invalidated();
    expectReady(false);
}

}  // namespace
}  // namespace qb
