/*
 * Checks what the analytics code passes to its tracker, its event logging service and its install
 * tracker. The fixture gives every launch a fresh fake tracker, and the tests compare the exact
 * list of calls that reached it. Sample rates come from a JSON document served over loopback and
 * from settings kept between runs, so many tests restart to see what was remembered. Time is
 * simulated, with wallTime for days away and advance() for timers.
 */
#include <nlohmann/json.hpp>

#include "engine/native/Notifications.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/QBLibrary.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/analytics/QBAppTracker.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

class QBAnalyticsTest : public LibraryTest {
protected:
    // Runs again at each restart, so tracker then points to a new fake and the former pointer is
    // dead. The configuration copies url here, which means that a new address takes effect at the
    // next restart.
    void launch() override {
        LibraryTest::launch();
        tracker = &provideFakeTracker();
        provide<QBAnalyticsConfig>(QBAnalyticsConfig{{{"android", "UA-1"}}, url, {{"android", "KEY"}}});
    }

    // Drops the calls made by starting up, so that tests see just what follows.
    void startCollecting() {
        analytics().initCollectingHits();
        tracker->takeCalls();
    }

    /// Starts anew against that settings document, and gives the calls that its arrival and one event cause.
    std::vector<std::string> runAgainst(const std::string& document) {
        LoopbackServer server;
        server.reply("/rates.json", {.body = document});
        // Has to be set before restart(), where launch() picks it up. The server ends with this
        // function while url keeps its address, so a test that restarts without a download clears
        // url first.
        url = server.url("/rates.json");
        restart();
        startCollecting();
        awaitHttp();
        analytics().sendEventHit("c", "a");
        return tracker->takeCalls();
    }

    FakeTracker* tracker = nullptr;
    std::string url;
};

TEST_F(QBAnalyticsTest, HoldsSampledHitsUntilTheDecisionButNotErrors) {
    analytics().setScreenName("Home");
    analytics().sendSocialHit("Net", "Post", "Wall");
    analytics().setGameLevel(2, 5);
    analytics().sendTimingHit("load", 7, "n", "l");
    sendErrorHit("oops");
    // Screen names and errors get through at once, while the view, social and timing hits wait.
    // When the decision falls, the held hits are replayed in order, each view after the screen
    // name it belongs to.
    EXPECT_THAT(tracker->takeCalls(),
                ElementsAre("tracker UA-1", "screen Home", "screen GameLevel-Pack2-Level5", "error oops"));
    analytics().initCollectingHits();
    EXPECT_THAT(tracker->calls, ElementsAre("screen Home", "view", "social Net|Post|Wall", "event QB-Social|Net|Post|",
                                            "screen GameLevel-Pack2-Level5", "view", "timing load|7|n|l"));
    EXPECT_EQ(http().pendingCount(), 0u);
}

TEST_F(QBAnalyticsTest, KeepsItsDrawUntilTheRemoteRateChanges) {
    // The native rate names just iOS, so the general 40 applies here. The script rate of 0 for
    // this platform keeps the event away from the tracker, and the restart without a download
    // remembers both.
    EXPECT_THAT(runAgainst(R"({"nativeSampleRate": {"iOS": 5}, "sampleRate": 40, "scriptSampleRate": {"android": 0}})"),
                ElementsAre("rate 40"));
    url.clear();
    restart();
    analytics().sendEventHit("early", "dropped");
    analytics().initCollectingHits();
    EXPECT_THAT(tracker->calls, ElementsAre("tracker UA-1", "rate 40"));

    // A stored draw that refused at rate 100. The first document leaves the script rate at 100, so
    // the refusal stands and no event follows; 101 differs from 100, so a new draw is made, and at
    // that rate it collects.
    settings().write("QBCurrentScriptSampleRate", {{"rate", 100}, {"collecting", false}});
    EXPECT_THAT(runAgainst(R"({"nativeSampleRate": 0})"), ElementsAre("rate 0"));
    EXPECT_THAT(runAgainst(R"({"scriptSampleRate": 101})"), ElementsAre("rate 100", "event c|a||"));
}

TEST_F(QBAnalyticsTest, SurvivesBadRemoteSettings) {
    EXPECT_THAT(runAgainst(""), ElementsAre("event c|a||"));
    EXPECT_TRUE(printed("QBAnalytics :: Error ::  Download of analytics information failed"));
    EXPECT_THAT(runAgainst(R"({"sampleRa)"), ElementsAre("event c|a||"));
    // Valid JSON of the wrong shape is reported as an error, unlike the empty or cut-off documents
    // above. Collecting continues in all four cases.
    EXPECT_THAT(runAgainst("[1]"), ElementsAre(StartsWith("error QBAnalytics: "), "event c|a||"));
    EXPECT_THAT(runAgainst(R"({"sampleRate": "half"})"), ElementsAre(StartsWith("error "), "rate 100", "event c|a||"));
}

TEST_F(QBAnalyticsTest, StacksScreenNamesAndLabelsSegments) {
    startCollecting();
    for (const char* name : {"A", "B", "C"}) analytics().pushScreenName(name);
    tracker->takeCalls();
    // Taking B from the middle changes nothing on top. Removing C then uncovers A, which is sent
    // as a view; removing A leaves nothing to show, and Z was not stacked.
    for (const char* name : {"B", "C", "A", "Z"}) analytics().popScreenName(name);
    EXPECT_THAT(tracker->takeCalls(), ElementsAre("screen A", "view"));
    EXPECT_TRUE(printed("could not find stacked screenName Z."));
    // The bounds are 10, 20 and 30; 35 adds none of its own. A value on a bound belongs to the
    // upper segment, so 10 falls in 10~20 and 30 in >30.
    for (const double value : {5, 10, 29, 30})
        analytics().sendSegmentedValueHit("c", "a", QBAnalytics::buildSegments(10, 35), value);
    EXPECT_THAT(tracker->calls,
                ElementsAre("event c|a|<10|5", "event c|a|10~20|10", "event c|a|20~30|29", "event c|a|>30|30"));
}

TEST_F(QBAnalyticsTest, UncaughtErrorsAreHandledInReleaseBuildsOnly) {
    startCollecting();
    safeCall([] { throw Error("boom"); });
    EXPECT_THAT(tracker->calls, ElementsAre("error (safecall) boom"));
    EXPECT_FALSE(printed("boom"));
    takeErrors();

    // The stored refusal makes no difference in a debug build: the hit is printed, the error
    // becomes an alert, and the tracker receives nothing.
    settings().write("QBCurrentScriptSampleRate", {{"rate", 0}, {"collecting", false}});
    restartInDebug();
    analytics().initCollectingHits();
    analytics().sendEventHit("c", "a", {}, 2.5);
    sendErrorHit("oops");
    EXPECT_TRUE(printed("QBAnalytics :: debug :: Sending event hit - c a  2.5"));
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Field(&Alert::title, "Recoverable error")));
    EXPECT_THAT(tracker->calls, IsEmpty());
}

TEST_F(QBAnalyticsTest, ReportsOpeningsWithTheDaysSinceTheFirstClosing) {
    startCollecting();
    // Two absences of 90 hours make 180 hours, or 7.5 days, reported as "07". Counting from the
    // second closing would give 3.75 days instead.
    for (int pause = 0; pause < 2; ++pause) {
        runtime().suspend();
        wallTime += 90h;
        runtime().resume();
    }
    const std::string envelope = urlEscape(R"({"contents": {"data": {"appName": "Glazzo"}}})");
    // The promotion data follows the ';' in escaped form. A readable envelope gives the name, one
    // of another shape gives "Unknown", and a link without any causes no event.
    for (const std::string& params : {";" + envelope, ";" + urlEscape(R"({"contents": [1]})"), std::string()}) {
        runtime().raiseEvent(SystemEvent{SystemEvent::Type::applicationOpen, "game://host/data" + params});
    }
    runtime().raiseEvent(NotificationEvent{.notification = {.custom = {{"pretty", "Basic"}}}});
    // The closing time is forgotten shortly after an opening, not at once. The notification above
    // still gets its days, and the one after this pause has no label.
    advance(150ms);
    runtime().raiseEvent(NotificationEvent{.type = NotificationEvent::Type::remote});
    EXPECT_THAT(tracker->calls, ElementsAre("event QB-Cross Promotion|Opened app via : Glazzo||",
                                            "event QB-Cross Promotion|Opened app via : Unknown||",
                                            "event QB-Notifications|Opened app via : Basic|Days Away: 07|",
                                            "event QB-Notifications|Opened app via : Push Notification||"));
}

TEST_F(QBAnalyticsTest, UsesTheEventLoggingServiceOnPhonesOnly) {
    struct Service : EventLoggingService {
        void init(const std::string& key) override { log += key; }
        void logEvent(const std::string& event, const Parameters&) override { log += event; }
        std::string log;
    };
    for (const auto& [platformName, expected] : {std::pair{"Linux", ""}, {"Android", "KEY+event"}}) {
        restartOn(platformName);
        // Provided after the restart and before the first event. "KEY" ahead of "+event" shows
        // that the service is initialised before it is asked to log.
        const auto& service = providePlugin<Service>(EventLoggingService::name);
        analytics().logEvent("+event");
        EXPECT_EQ(service.log, expected);
    }
}

TEST_F(QBAnalyticsTest, AnOpeningForgetsTheClosingTimeOnAPausableTimer) {
    startCollecting();
    runtime().suspend();
    runtime().resume();
    runtime().raiseEvent(SystemEvent{SystemEvent::Type::applicationOpen, "game://host/data"});
    require<QBPausableTimer>().pauseAllTimers();
    // With the timers paused, even a full second does not erase the closing time; once they run
    // again, 150 ms are enough.
    advance(1s);
    EXPECT_TRUE(settings().readAs<double>("kLastClosedAppTime"));
    require<QBPausableTimer>().resumeAllTimers();
    advance(150ms);
    EXPECT_FALSE(settings().readAs<double>("kLastClosedAppTime"));
}

TEST_F(QBAnalyticsTest, TheStartUpStartsTheInstallTrackerOnceInReleaseBuildsThatHaveIt) {
    struct Installs : AppTrackerPlugin {
        void init(const std::string& developerKey, const std::string& appstoreID) override {
            log += developerKey + appstoreID + ";";
        }
        std::string log;
    };
    setHostSetting("appTracker.developerKey", "key ");
    config.appstoreID = "42";
    // Starts the library twice in one run, so a log with a single entry proves that the tracker
    // was initialised once. The plugin has to be provided between restart() and the first start.
    const auto startOnce = [&](bool debug, bool hasPlugin) {
        config.debug = debug;
        restart();
        const Installs* installs = hasPlugin ? &providePlugin<Installs>(AppTrackerPlugin::name) : nullptr;
        QBLibrary::start();
        QBLibrary::start();
        return installs ? installs->log : "";
    };
    EXPECT_EQ(startOnce(false, true), "key 42;");
    EXPECT_EQ(startOnce(true, true), "");
    // The debug run had the plugin and left it alone without a warning; the message belongs to the
    // release run that lacks it.
    EXPECT_FALSE(printed("Hostkit Enterprise: QBNAppTracker missing."));
    EXPECT_EQ(startOnce(false, false), "");
    EXPECT_TRUE(printed("Hostkit Enterprise: QBNAppTracker missing."));
}

}  // namespace
}  // namespace qb
