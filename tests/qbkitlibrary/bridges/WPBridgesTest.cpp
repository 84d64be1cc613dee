/*
 * Drives the Windows Phone bridges from both ends: calls on a wrapper go out as named events with
 * JSON fields, and dispatchWPEvent sends the native side's replies back in. The fixture's listener
 * writes each WPEvent into one ordered list and fills in an answer where a test has stored one, so
 * the expectations pin names, field types and order together. Other tests follow a downloaded
 * page, a screen capture retried from frame to frame, and the tracker's stored sampling draw
 * through the same channel.
 */
#include "engine/display/Shapes.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Renderer.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/bridges/QBGAWrapper.hpp"
#include "qbkitlibrary/bridges/WPAdBridge.hpp"
#include "qbkitlibrary/bridges/WPDisplayWrapper.hpp"
#include "qbkitlibrary/bridges/WPFacebookWrapper.hpp"
#include "qbkitlibrary/bridges/WPHtmlInterstitial.hpp"
#include "qbkitlibrary/bridges/WPServices.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

/// Plays the native side: records each event and answers as told.
class WPBridgesTest : public LibraryTest {
protected:
    WPBridgesTest() {
        options.device.platformName = "WinPhone";
        store = {.microsoft = true};
    }

    void launch() override {
        LibraryTest::launch();
        writeResource("QBBuildSettings.json", R"({"appName": "Waffles", "version": "2"})");
        runtime().addEventListener<WPEvent>(*this, [this](const WPEvent& event) {
            events.push_back(event.name + " " + event.fields.dump());
            // Answers are looked up when the event fires, so a test may add one between two calls.
            // An event without an entry keeps its answer untouched, which is how the tests play a
            // native side that stays silent.
            if (answers.contains(event.name)) event.answer = answers[event.name];
        });
    }

    std::vector<std::string> events;
    std::map<std::string, Json> answers;
};

TEST_F(WPBridgesTest, EachAdNetworkSpeaksItsOwnDialect) {
    // The publisher id stays text, keeping the zeros of "007", while the banner id "12" is sent as
    // the number 12.0. The third argument leaves no field in the event.
    require<SmaatoWrapper>().init("007", "12", "none");
    require<AdxFactoryWrapper>().newInstance();
    // A second instance is made so that the wrapper under test is WPAdx-2, and events addressed to
    // WPAdx-1 can later prove that instances don't hear each other.
    const auto adx = require<QBRequire>().load<AdxWrapper>(require<AdxFactoryWrapper>().newInstance());
    adx->hideBanner();
    answers["WP8Vmax-callHasInterstitialReady"] = true;
    EXPECT_TRUE(require<VmaxWrapper>().hasInterstitialReady());
    EXPECT_THAT(events, ElementsAre(R"(WP8Smaato-callInit {"bannerId":12.0,"publisherId":"007"})", _,
                                    R"(WP8AdxFactory-new {"instanceName":"WPAdx-2"})", "WPAdx-2-callHideBanner {}", _));

    // Both loaded callbacks get the same fields but report different ones: InMobi hands on the
    // type, 5, and the Adx wrapper the success flag, true. WPAdx-1 adds nothing, and just one of
    // the two closing names reaches the closed callback, hence "5true closed".
    std::string heard;
    require<InMobiWrapper>().registerBannerLoadedCallback([&](const Json& outcome) { heard += outcome.dump(); });
    adx->registerBannerLoadedCallback([&](const Json& outcome) { heard += outcome.dump(); });
    adx->registerInterstitialClosedCallback([&](const WPEvent&) { heard += " closed"; });
    for (const char* name : {"WP8InMobi-bannerLoadedEvent", "WPAdx-1-bannerLoadedEvent", "WPAdx-2-bannerLoadedEvent",
                             "WPAdx-2-didCloseEvent", "WPAdx-2-interstitialClosed"}) {
        dispatchWPEvent(name, {{"success", true}, {"type", 5}});
    }
    EXPECT_EQ(heard, "5true closed");
}

TEST_F(WPBridgesTest, TheWebPageIsDownloadedOnceIntoTheTemporaryFolder) {
    LoopbackServer server;
    // The slash in the instance name has to be encoded for the file, giving "..%2Fad.html", or the
    // path would climb out of the temporary folder. The closing event further down still carries
    // the raw name.
    auto& page = WPHtmlInterstitial::getInstance("../ad");
    std::string heard;
    const auto prepare = [&] {
        page.prepareInterstitial([&](bool success, const auto* held) { heard += success && held ? "+" : "-"; });
        awaitHttp();
    };
    page.init(server.url("/ad"), [&] { heard += "closed"; });
    // No reply is set up yet, so this attempt reports failure. It must not be remembered as a
    // result: the next one asks the server again and succeeds.
    prepare();
    server.reply("/ad", {.body = "<p>"});
    prepare();
    page.displayInterstitial();
    EXPECT_THAT(events, ElementsAre(AllOf(HasSubstr(R"("allowFileAccess":false)"), HasSubstr("/..%2Fad.html"))));
    // The page is already held, so this reports success without a request, leaving the server's
    // count at two: the failed attempt and the good one.
    prepare();
    // The second closing event finds no callback left to run, so "closed" is heard once.
    for (int closing = 0; closing < 2; ++closing) dispatchWPEvent("WP8-ClosedWebView-../ad");
    EXPECT_EQ(heard, "-++closed");
    EXPECT_THAT(server.requests(), SizeIs(2));
    EXPECT_EQ(files().read("..%2Fad.html", Directory::temporary).bytes, "<p>");
}

TEST_F(WPBridgesTest, NotificationsSharingAndTheSocialNetworkBecomeEvents) {
    installWPPlugins();
    // The delay travels as a number of seconds, and the title, which the caller doesn't give, is
    // the appName from the build settings written in launch().
    localNotifications().registerNotification({"Come!"}, 60s);
    localNotifications().unregisterAll();
    WPShareWrapper::share({.message = "Look"});
    WPFacebookWrapper facebook("42");
    facebook.login({"email"});
    EXPECT_THAT(events,
                ElementsAre(R"(WP8-scheduleNotification {"alert":"Come!","secondsFromNow":60.0,"title":"Waffles"})",
                            "WP8-cancelNotification {}", R"(WP8-QBShare {"filename":"","message":"Look"})",
                            R"(WP8-WPFacebookWrapper.login {"appId":"42","permissions":["email"]})"));
    // With no answer from the native side the token is an empty optional, not an error.
    EXPECT_FALSE(facebook.getCurrentAccessToken());
    answers["WP8-WPFacebookWrapper.getCurrentAccessToken"] = {{"token", "t"}, {"grantedPermissions", {"email"}}};
    EXPECT_THAT(facebook.getCurrentAccessToken().value().grantedPermissions, ElementsAre("email"));
    // What the listener returns becomes the event's answer, and so the result of dispatchWPEvent.
    facebook.setFBConnectListener([](const WPEvent& event) { return event.field("type"); });
    EXPECT_EQ(dispatchWPEvent("WP8-WPFacebookWrapper.listener", {{"type", "session"}}), "session");
}

TEST_F(WPBridgesTest, ACaptureIsTriedOnEveryFrameUntilItSucceeds) {
    auto& display = require<WPDisplayWrapper>();
    // Centred on (20, 30) and 20 wide and high, the box covers x 10 to 30 and y 20 to 40. The
    // capture event carries pixels, two to a content unit, hence 20 to 60 and 40 to 80.
    const auto box = newRect({20, 30}, {20, 20});
    int finished = 0;
    display.save(box.get(), {"photo.jpg"});
    display.waitForFile([&] { ++finished; });
    tick();
    EXPECT_FALSE(display.isFileAvailable());
    answers["WP8-Display.TryCaptureScreen"] = true;
    // Of these three frames the first succeeds and ends the retries. That leaves two attempts in
    // the list, enclosed by the disabling and the enabling event, and one call of the waiting
    // callback.
    tick(3);
    EXPECT_EQ(finished, 1);
    const auto attempt = EndsWith(R"(/photo.jpg","xMax":60.0,"xMin":20.0,"yMax":80.0,"yMin":40.0})");
    EXPECT_THAT(events, ElementsAre(EndsWith(R"({"enable":false})"), attempt, attempt, EndsWith(R"({"enable":true})")));

    const auto picture = display.captureBounds({0, 20, 20, 40});
    EXPECT_EQ(picture->contentBounds(), (Bounds{0, 20, 20, 40}));
    const Bitmap pixels = require<Renderer>().capture(*picture).value();
    // Pixel 10 lies at content x 5, left of the box, and pixel 30 at x 15, inside it.
    EXPECT_EQ(pixels.at(10, 20).r, 0);
    EXPECT_EQ(pixels.at(30, 20).r, 255);
}

TEST_F(WPBridgesTest, TheTrackerKeepsItsDrawForARateButAlwaysSendsErrors) {
    struct Client : MeasurementClient {
        void init(const Options& given) override { log += given.productionPropertyId + given.appName + given.clientId; }
        void screenView(const std::string& screenName) override { log += screenName; }
        void event(const EventHit&) override {}
        void social(const SocialHit&) override {}
        void timing(const TimingHit&) override {}
        void error(const std::string& description, bool) override { log += description; }
        std::string log;
    };
    const auto& client = providePlugin<Client>(MeasurementClient::name);
    answers["WP8-getAnonId"] = " anon";
    provide<QBAnalyticsConfig>().propertyId = {{"microsoft", "UA "}};
    // The stored draw says "not collecting" at rate 100. Asking for the same rate keeps it, so the
    // screen name is dropped while the error still goes out; rate 101 differs from the stored one,
    // which leads to a new draw.
    ASSERT_FALSE(
        files().write("CurrentSampleRate.json", Directory::documents, R"({"rate": 100, "collecting": false})"));
    installWPPlugins();
    analytics().setSampleRate(100);
    analytics().setScreenName(" dropped");
    analytics().sendErrorHit(" error");
    analytics().setSampleRate(101);
    analytics().setScreenName(" seen");
    EXPECT_EQ(client.log, "UA Waffles anon error seen");

    // A draw that cannot be read is not drawn anew over the stored one.
    ASSERT_FALSE(
        files().write("CurrentSampleRate.json", Directory::documents, R"({"rate": 100, "collecting": false})"));
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        return operation == FileOperation::read && path.filename() == "CurrentSampleRate.json" ? EIO : 0;
    };
    analytics().setSampleRate(50);
    // The fault has to be lifted first, or the check's own read of the file would fail too.
    files().injectFault = nullptr;
    EXPECT_EQ(files().read("CurrentSampleRate.json", Directory::documents).bytes,
              R"({"rate": 100, "collecting": false})");
}

}  // namespace
}  // namespace qb
