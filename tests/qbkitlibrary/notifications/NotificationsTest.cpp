#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/notifications/QBPush.hpp"
#include "qbkitlibrary/notifications/QBVibrate.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

struct FakeScheduler : NotificationScheduler {
    std::optional<NotificationId> scheduleNotification(const NotificationTime&, const Notification&) override {
        return 7;
    }
    void cancelNotification(std::optional<NotificationId> id) override { cancelled.push_back(id); }
    std::vector<std::optional<NotificationId>> cancelled;
};

class NotificationsTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        provide<QBLocalNotificationsConfig>().entries["Basic"] = {.alert = "Come!", .badge = 0, .sound = "default"};
    }

    static WallTime localTime(int day, int hour, int minute = 0) {
        std::tm date{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_year = 124, .tm_isdst = -1};
        return std::chrono::system_clock::from_time_t(std::mktime(&date));
    }
    static const auto& pending() { return native().notifications().pending(); }
    static void push(const std::string& text, bool isActive = false) {
        runtime().raiseEvent(NotificationEvent{NotificationEvent::Type::remote, {text}, isActive});
    }
};

TEST_F(NotificationsTest, OccurrencesMoveToTheNextOpeningOfTheirWindow) {
    const WallTime now = localTime(31, 1);
    for (const auto& [wanted, expected] : {std::pair{localTime(31, 22, 30), localTime(32, 9)},
                                           {localTime(31, 21), localTime(32, 9)},
                                           {localTime(31, 7, 10), localTime(31, 9)},
                                           {localTime(31, 9), localTime(31, 9)},
                                           {localTime(31, 20, 59), localTime(31, 20, 59)}}) {
        EXPECT_EQ((TimeWindow{9, 21}.admit(now, wanted - now)), (Occurrence{true, wanted != expected, expected - now}));
    }
}

TEST_F(NotificationsTest, SchedulesEveryOccurrenceOrNone) {
    wallTime = localTime(10, 10);
    LocalNotification reminder = localNotifications().entry("Basic");
    reminder.timeWindow = {9, 21, true};
    const auto refused = localNotifications().registerNotification(reminder, 1h, 2, 6h);
    EXPECT_FALSE(refused.scheduled);
    EXPECT_EQ(refused.occurrences.at(2), (Occurrence{false, true, 23h}));
    EXPECT_FALSE(localNotifications().registerNotification(reminder, Seconds(INFINITY)).scheduled);
    EXPECT_THAT(errorHits, ElementsAre("QBLocalNotifications tried to register notification for inf"));
    EXPECT_THAT(pending(), IsEmpty());

    EXPECT_TRUE(localNotifications().registerIfEnabled(reminder, 1h, 2, 24h).scheduled);
    localNotifications().registerUTC(reminder, QBLocalNotifications::formatUTCDate(wallTime + 14h));
    ASSERT_THAT(pending(), SizeIs(4));
    EXPECT_EQ(pending()[2].due, wallTime + 49h);
    EXPECT_EQ(pending()[2].notification, (Notification{"Come!", 0, "default", {{"pretty", "Basic"}}}));
    EXPECT_EQ(pending()[3].due, wallTime + 14h);
}

TEST_F(NotificationsTest, SwitchesLastAndSilenceTheirModules) {
    localNotifications().registerIfEnabled({"Come!"}, 1h);
    localNotifications().setEnableLocalNotifications(false);
    EXPECT_THAT(pending(), IsEmpty());
    require<QBVibrate>().vibrate();
    EXPECT_EQ(fakeNative().vibrations, 1);
    require<QBVibrate>().setEnabled(false);
    restart();
    fakeNative().badge = 3;
    localNotifications().clearBadge();
    require<QBVibrate>().vibrate();
    EXPECT_TRUE(localNotifications().registerIfEnabled({"Come!"}, 1h).disabled);
    EXPECT_EQ(fakeNative().badge, 3);
    EXPECT_EQ(fakeNative().vibrations, 0);
}

TEST_F(NotificationsTest, ThePermissionProbeCancelsOnlyItself) {
    restartOn("iPhone OS");
    const auto& plugin = providePlugin<FakeScheduler>(NotificationScheduler::nativePlugin);
    localNotifications().setEnableLocalNotifications(true);
    localNotifications().unregisterAll();
    EXPECT_THAT(plugin.cancelled, ElementsAre(7, std::nullopt));
}

TEST_F(NotificationsTest, AnOldAndroidUsesTheEnginesScheduleAndNamesNoDefaultSound) {
    restartOn("Android", "4.4");
    providePlugin<FakeScheduler>(NotificationScheduler::nativePlugin);
    localNotifications().registerNotification(localNotifications().entry("Basic"), 1h);
    ASSERT_THAT(pending(), SizeIs(1));
    EXPECT_FALSE(pending()[0].notification.sound);
}

TEST_F(NotificationsTest, PushRegistersTheEscapedTokenAndFollowsLinks) {
    EXPECT_THROW(require<QBPush>(), Error);
    LoopbackServer server;
    setHostSetting("push.baseURL", server.url(""));
    provide<QBPushConfig>(QBPushConfig{"key", "secret", "http://short/"});
    require<QBPush>();
    runtime().raiseEvent(NotificationEvent{.type = NotificationEvent::Type::remoteRegistration, .token = "../a b"});
    awaitHttp();
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.target, "PUT /api/device_tokens/..%2Fa%20b");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic a2V5OnNlY3JldA==");

    push("See https://a.b");
    push("Try http://a.b/c now");
    push("New! Try Glazzo now.", true);
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("http://a.b/c"));
    fakeNative().answerAlert("View");
    tick();
    EXPECT_EQ(fakeNative().openedUrls.back(), "http://short/try-glazzo-now");
}

}  // namespace
}  // namespace qb
