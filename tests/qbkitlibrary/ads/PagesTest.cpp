/*
 * Runs three kinds of ad page against fakes: the more-games page, native ads fetched from a
 * loopback server, and an interstitial downloaded as HTML. The fixtures build on AdsTest and put
 * host settings, server replies and the network list in place before the code under test starts.
 * Much of the work is deferred, so a test acts, lets time pass with tick(), advance() or
 * awaitHttp(), and then reads the fake native side, the server's request log or the collected
 * signals. These logs accumulate, which is why looping tests empty them with std::exchange or
 * restart between rounds.
 */
#include "AdsTest.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/ads/NativeAdView.hpp"
#include "qbkitlibrary/ads/QBMoreGames.hpp"
#include "qbkitlibrary/ads/html/QBInterstitialHTML.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"

namespace qb {
namespace {

class MoreGamesTest : public AdsTest {
protected:
    // The address already carries a query, so a further parameter joins it with '&', as in
    // "?from=game&store=amz". The two store hosts are the names that the link tests compare
    // against.
    void launch() override {
        AdsTest::launch();
        provide<QBMoreGamesConfig>(QBMoreGamesConfig{"https://maker.example/?from=game"});
        setHostSetting("ads.appleStoreHost", "apple.example");
        setHostSetting("ads.googleStoreHost", "play.example");
    }

    // A null answer from open() means that the page is shown in the web view, which exists after
    // one tick. The reference is borrowed from the fake native side and must not be used once the
    // page has closed.
    FakeWebView& openPage() {
        EXPECT_TRUE(moreGames().open().is_null());
        tick();
        return *fakeNative().webView();
    }
};

TEST_F(MoreGamesTest, OnePageIsOpenAtATimeUntilItIsClosed) {
    storeFlags().amazon = true;
    openPage();
    EXPECT_THAT(openPage().loaded, ElementsAre("https://maker.example/?from=game&store=amz"));
    EXPECT_THAT(visibleTexts(), ElementsAre("More Games"));
    tapCloseButton();
    EXPECT_FALSE(fakeNative().webView());
    EXPECT_THAT(visibleTexts(), IsEmpty());
    // Two openings share one title and one close button, yet both are signalled. The single close
    // then signals twice, so that openings and closings stay paired for whoever counts them.
    EXPECT_THAT(signals, ElementsAre("kMoreGamesOpenedNotification", "kMoreGamesOpenedNotification",
                                     "kMoreGamesClosedNotification", "kMoreGamesClosedNotification"));
}

TEST_F(MoreGamesTest, WithoutAnAddressThePageOpensOnAnEmptyLinkAndItsFailureClosesIt) {
    for (const bool amazon : {false, true}) {
        storeFlags().amazon = amazon;
        moreGames().open("");
        tick();
        ASSERT_TRUE(fakeNative().webView());
        EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre(amazon ? "&store=amz" : ""));
        // The failure is handled over the next two ticks: the page goes, one alert appears and the
        // opening gets its closing signal. Emptying both logs lets the second round count from
        // zero.
        fakeNative().webView()->failWith(-1002);
        tick(2);
        EXPECT_FALSE(fakeNative().webView());
        EXPECT_EQ(std::exchange(fakeNative().alerts, {}).size(), 1u);
        EXPECT_THAT(std::exchange(signals, {}),
                    ElementsAre("kMoreGamesOpenedNotification", "kMoreGamesClosedNotification"));
    }
}

TEST_F(MoreGamesTest, StoreLinksGoOutByTheirParsedHostAndCloseThePage) {
    const std::pair<std::string, std::string> leaving[] = {
        {"hostkit:close", ""},
        {"https://apple.example/app/id123", "itms-apps://apple.example/app/id123"},
        {"HTTP://Apple.Example/a?b=https://c", "itms-apps://Apple.Example/a?b=itms-apps://c"},
        {"itms-apps://apple.example/app", "itms-apps://apple.example/app"},
        {"https://play.example/store/details?id=a.b&hl=en", "market://details?id=a.b&hl=en"},
        {"market://search?id=a.b?c", "market://details?id=a.b"},
    };
    for (const auto& [link, opened] : leaving) {
        // False tells the web view not to load the link itself. The page is gone one tick later,
        // so each round opens a new one.
        EXPECT_FALSE(openPage().follow(link)) << link;
        EXPECT_EQ(std::exchange(fakeNative().openedUrls, {}),
                  opened.empty() ? decltype(signals){} : std::vector{opened});
        tick();
        EXPECT_FALSE(fakeNative().webView()) << link;
    }

    FakeWebView& page = openPage();
    // These stay in the page. The first has the store's host but no id; the others carry a store's
    // name in a longer host, in the user part before '@' or in the path, which a plain text search
    // would mistake for the host.
    for (const char* link : {"https://play.example/store", "https://play.example.evil.example/?id=a",
                             "https://play.example@evil.example/?id=a", "https://evil.example/apple.example/"}) {
        EXPECT_TRUE(page.follow(link)) << link;
    }
    EXPECT_THAT(fakeNative().openedUrls, IsEmpty());
}

TEST_F(MoreGamesTest, ANetworkWithWeightShowsItsOwnPageAndOnlyAFailedShowIsTold) {
    // Takes the name of the key that is set to 0, because the two names act differently: "weight"
    // leaves the network in use for this page, while "moreGamesWeight" takes it out and the web
    // page opens instead. The doubled braces are fmt's escape for single ones.
    const auto listWith = [](const char* weight) {
        return fmt::format(R"({{"configs": {{"moreGames": {{"cache": true, "delayCacheFor": 3000}}}}, "networks": [
            {{"name": "chartboost", "type": ["moreGames"], "enabled": true, "{}": 0,
             "networkParams": {{"appId": "a", "appSignature": "s"}}}}]}})",
                           weight);
    };
    auto& plugin = scripted("QBNChartboost");
    startAds(listWith("weight"));
    // The delay is 3000 ms: nothing has been asked after 2800, and the caching call is there after
    // 200 more.
    advance(2800ms);
    EXPECT_THAT(plugin.calls, IsEmpty());
    advance(200ms);
    // This failure comes before anything is shown, so the user hears nothing of it. Of the two
    // after open(), the first gives the alert and the closing signal and the second adds nothing.
    plugin.moreGamesFailed();
    moreGames().open();
    plugin.moreGamesFailed();
    plugin.moreGamesFailed();
    EXPECT_THAT(plugin.calls, ElementsAre("cacheMoreGames", "showMoreGames"));
    EXPECT_THAT(signals, ElementsAre("kMoreGamesOpenedNotification", "kMoreGamesClosedNotification"));
    EXPECT_THAT(fakeNative().alerts,
                ElementsAre(testing::FieldsAre("More Games", testing::Not(HasSubstr("QB")), ElementsAre("OK"))));
    EXPECT_FALSE(fakeNative().webView());

    restart();
    scripted("QBNChartboost");
    startAds(listWith("moreGamesWeight"));
    moreGames().open();
    EXPECT_TRUE(fakeNative().webView());
}

TEST_F(MoreGamesTest, AFailedCachingAheadIsCaughtAndReported) {
    auto& plugin = scripted("QBNChartboost");
    plugin.failsToCacheMoreGames = true;
    std::vector<bool> caught;
    // Keeps the event's safeCall flag, so that a single true shows both that the error was caught
    // once and that a safe call caught it.
    runtime().addEventListener<UnhandledErrorEvent>(
        *this, [&](const UnhandledErrorEvent& event) { caught.push_back(event.safeCall); });
    startAds(R"({"configs": {"moreGames": {"cache": true}}, "networks": [{"name": "chartboost",
        "type": ["moreGames"], "enabled": true, "networkParams": {"appId": "a", "appSignature": "s"}}]})");
    tick(2);
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("cacheMoreGames"));
    EXPECT_THAT(caught, ElementsAre(true));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no cache")));
}

TEST_F(MoreGamesTest, OnWindowsPhoneThePageBelongsToTheNativeSide) {
    restartOn("WinPhone");
    int requests = 0;
    // The listener answers while the event is being raised, so open() can return that answer
    // without a tick. No opening or closing is signalled on this path.
    listenToWPEvent(*this, "WP8-WPMoreGames", [&](const WPEvent& event) {
        ++requests;
        event.answer = "shown";
    });
    EXPECT_EQ(moreGames().open(), "shown");
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(signals, IsEmpty());
}

class NativeAdTest : public AdsTest {
protected:
    // The replies must be in place before startAds(), which sets off the first fill. "Sizeless" is
    // listed under the types but has no size under "screens", and "Bare" has no networks, so each
    // gives a different reason for having no view.
    void startWithAds(const Json& entries, const std::string& icon = goodIcon()) {
        setHostSetting("ads.pubnativeUrl", server.url("/native"));
        server.reply("/native", {.body = Json{{"ads", entries}}.dump()});
        server.reply("/icon", {.body = icon});
        startAds(R"({"networks": [{"name": "pubnative", "type": ["native"], "enabled": true, "networkParams": {
            "app_token": "t&k", "screens": {"Home": {"icon_size": {"width": 50, "height": 40},
                                                     "parameters": {"icon_size": "1x1", "ad_count": 2}}}}}],
            "types": {"native": {"Home": {"networks": ["pubnative"]}, "Sizeless": {"networks": ["pubnative"]},
                                 "Bare": {}}}})");
        awaitHttp();
    }

    // A real picture from the resources, since the icon has to be decodable before a view can be
    // made of it.
    static std::string goodIcon() {
        return files().read("qbkitlibrary/QBAssets/QBClose_button.png", Directory::resources).bytes;
    }

    // The default icon address has "/../" in its query. A file name copied from it would lead out
    // of the temporary directory, so the listing there shows that the stored name is made
    // otherwise.
    Json entry(const std::string& link, const std::string& iconUrl = "") {
        return {{"icon_url", iconUrl.empty() ? server.url("/icon?/../../escape.png") : iconUrl},
                {"click_url", link},
                {"impression_url", server.url("/seen")}};
    }

    // Matches by prefix, because the recorded targets include their query.
    std::vector<std::string> requestsFor(std::string_view path) {
        std::vector<std::string> targets;
        for (const auto& request : server.requests()) {
            if (request.target.starts_with(path)) targets.push_back(request.target);
        }
        return targets;
    }
};

TEST_F(NativeAdTest, AnAdBecomesOneViewAndTheCacheIsFilledAgain) {
    startWithAds({entry("file:///etc/passwd"), entry("market://details?id=a")});
    // One request covers the fill. The token "t&k" is escaped to "t%26k", and the configured 50 by
    // 40 is asked for at twice its size, 100x80, in place of the "1x1" among the parameters.
    EXPECT_THAT(requestsFor("/native"),
                ElementsAre(testing::AllOf(HasSubstr("ad_count=2&app_token=t%26k&banner_size=1200x627&bundle_id="),
                                           HasSubstr("icon_size=100x80"))));
    EXPECT_THAT(files().list("", Directory::temporary), ElementsAre(testing::StartsWith("QBNativeAd-")));

    const auto view = ads().createNative("Home");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->contentBounds(), Bounds::around({}, {50, 40}));
    view->open();
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("market://details?id=a"));
    // "Home" fails here as well: the entry with the file link was dropped, and the other one is
    // already used up by the view above.
    for (const char* tag : {"Home", "Sizeless", "Bare", "Unknown"}) EXPECT_FALSE(ads().createNative(tag)) << tag;
    EXPECT_TRUE(printed("No networks configured for Bare") && printed("Unknown screen Unknown"));

    tick();
    awaitHttp();
    // Making the view started a second fill, whose answer supplies the next view. The one
    // impression belongs to the view that was created, not to the ads that were merely fetched.
    EXPECT_EQ(requestsFor("/native").size(), 2);
    EXPECT_EQ(requestsFor("/seen").size(), 1);
    EXPECT_TRUE(ads().createNative("Home"));
}

TEST_F(NativeAdTest, AnUnusableAnswerGivesNoView) {
    const std::string link = "https://shop.example/";
    Json lostBanner = entry(link);
    lostBanner["banner_url"] = server.url("/nowhere");
    // In turn: no entries, no list at all, a link with a script scheme, an icon from the local
    // disk, and a banner that the server does not have.
    for (const Json& entries : {Json::array(), Json("none"), Json::array({entry("javascript:alert(1)")}),
                                Json::array({entry(link, "file:///etc/passwd")}), Json::array({lostBanner})}) {
        restart();
        startWithAds(entries);
        const auto before = requestsFor("/native").size();
        EXPECT_FALSE(ads().createNative("Home")) << entries;
        tick();
        awaitHttp();
        EXPECT_EQ(requestsFor("/native").size(), before + 1) << "the failed fill is over, so another starts";
    }
    restart();
    // Here the download succeeds but its bytes are no picture. That is reported as an error about
    // the icon, and no impression is sent for a view that did not come about.
    startWithAds(Json::array({entry(link)}), "no picture");
    EXPECT_FALSE(ads().createNative("Home"));
    awaitHttp();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("icon")));
    EXPECT_THAT(requestsFor("/seen"), IsEmpty());
}

class HtmlInterstitialTest : public AdsTest {
protected:
    // Registers the reply before init() and hands over callbacks that append to heard, so that one
    // string shows what happened and in which order.
    void start(const char* requestType = "GET") {
        server.reply("/page", {.body = "<p>ad</p>"});
        page().init(
            {{"requestUrl", server.url("/page")},
             {"requestType", requestType},
             {"requestParams", {{"q", "a b&c="}, {"n", 3}}}},
            [this] { heard += "click "; }, [this] { heard += "close "; });
    }

    // The callback reads the stored file at the moment it is told of success. The page's text can
    // therefore appear in heard only if the file was written before the report.
    void show() {
        page().showInterstitial("Home", [this](bool loaded) {
            heard += loaded ? files().read("interstitialHTML.html", Directory::temporary).bytes + " " : "failed ";
        });
        awaitHttp();
        tick();
    }

    static QBInterstitialHTML& page() { return require<QBInterstitialHTML>(); }

    std::string heard;
};

TEST_F(HtmlInterstitialTest, ThePageIsStoredBeforeItIsReportedAndThenShownWithoutARequest) {
    start();
    show();
    EXPECT_EQ(fakeNative().webView()->params().area, (Bounds{22, 22, 298, 458}));
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre(testing::EndsWith("/interstitialHTML.html")));
    tapCloseButton();
    EXPECT_FALSE(fakeNative().webView());
    show();
    EXPECT_EQ(heard, "<p>ad</p> close <p>ad</p> ");

    start("POST");
    page().cacheScreen("Home");
    awaitHttp();
    const auto requests = server.requests();
    // Two requests in all: the first show fetched the page by GET, the second used the stored
    // copy, and cacheScreen() after the new init() fetched it by POST. The parameters come in key
    // order with '&' after each, in the query for GET and in the body for POST.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, "/page?n=3&q=a+b%26c%3D&");
    EXPECT_EQ(requests[1].method + requests[1].target + " " + requests[1].body, "POST/page n=3&q=a+b%26c%3D&");
}

TEST_F(HtmlInterstitialTest, APageThatDoesNotComeOrCannotBeStoredIsAFailure) {
    start();
    // The page arrives but writing it fails, as on a full disk. The fault is lifted before the
    // loop, so that the next two failures are due to the server's replies alone.
    files().injectFault = [](auto, const auto&) { return ENOSPC; };
    show();
    files().injectFault = nullptr;
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{}, {.status = 404, .body = "Not found"}}) {
        server.reply("/page", reply);
        show();
    }
    EXPECT_EQ(heard, "failed failed failed ");
    EXPECT_FALSE(fakeNative().webView());
}

TEST_F(HtmlInterstitialTest, ThePageLoadsOnlyItselfAndOnlyWebAndStoreLinksGoOut) {
    start();
    show();
    const std::string itself = fakeNative().webView()->loaded.at(0);
    // A fragment stays within the stored page, so the view may load it.
    EXPECT_TRUE(fakeNative().webView()->follow(itself + "#top"));
    const std::pair<std::string, const char*> links[] = {
        {"https://shop.example/", "click "},
        {"market://details?id=a", "click "},
        {"file:///etc/passwd", "close "},
        {itself + "/../tables.db", "close "},
        {"tel:123", "close "},
    };
    // Following any of these links ends the page, hence a new show() each time; clearing heard
    // drops the page text that it adds. The fourth link begins with the page's own address but
    // leads to another file, so a comparison by prefix would let it through.
    for (const auto& [link, outcome] : links) {
        show();
        heard.clear();
        EXPECT_FALSE(fakeNative().webView()->follow(link));
        tick();
        EXPECT_EQ(heard, outcome) << link;
    }
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("https://shop.example/", "market://details?id=a"));
}

}  // namespace
}  // namespace qb
