/*
 * Drives the version code through app starts simulated by restart(), which drops the provided
 * services but leaves the written settings in place. A typical case writes the build file or a
 * stored value, restarts, provides its configuration and fakes again, and only then calls into
 * QBVersion or QBVersionChecker. Results are read from return values, stored settings, printed
 * text and the calls a fake tracker has collected.
 */
#include "engine/files/Files.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/sql/Database.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"
#include "qbkitlibrary/versions/QBVersionChecker.hpp"
#include "support/qbkitlibrary/FakeTagsManager.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;
using VersionsTest = LibraryTest;

TEST_F(VersionsTest, ReportsTheInstallationAndEachUpdateOnce) {
    int setups = 0;
    std::vector<std::string> reports;
    for (const char* version : {"1.0", "1.0", "1.1"}) {
        writeResource("QBBuildSettings.json", Json{{"version", version}}.dump());
        restart();
        const auto& tracker = provideFakeTracker();
        analytics().initCollectingHits();
        provide<QBVersionConfig>().initialSetup = {[&] { ++setups; }, ModuleFunction{"absent", "init"}};
        // Nothing has been reported before the first start, so init() must return false there and
        // true on both later ones.
        EXPECT_EQ(QBVersion::init(), !reports.empty());
        reports.insert(reports.end(), tracker.calls.begin(), tracker.calls.end());
    }
    EXPECT_EQ(setups, 1);
    // The second start with 1.0 adds nothing, and the setup entry naming an absent module stops
    // neither the other entry nor the reports.
    EXPECT_THAT(reports, ElementsAre("event QB-General|Install|1.0|", "event QB-General|Update|1.1|"));
}

TEST_F(VersionsTest, RunsFixturesUpToTheFirstThatFails) {
    settings().write(kQBVersionNumber, 1);
    require<QBRequire>().define("Fixtures", [](const std::string&) {
        return std::make_shared<FixtureModule>(FixtureModule{{{"two", [] { return true; }}}});
    });
    provide<QBVersionConfig>(
        QBVersionConfig{5, {}, {{2, ModuleFunction{"Fixtures", "two"}}, {4, [] { return false; }}}});
    QBVersion::init();
    // From the stored 1, the fixture keyed 2 succeeds, 3 has none and is passed, and the one keyed
    // 4 fails. Both the message and the stored number therefore stay at 3, and going forward to 2
    // is refused.
    EXPECT_TRUE(printed("failed when running fixture #3! (current version: 3)"));
    QBVersion::forwardToVersion(2);
    EXPECT_TRUE(printed("update version is older that current version!"));
    EXPECT_EQ(settings().read(kQBVersionNumber), 3);
    EXPECT_THROW(QBVersion::loadFixture(ModuleFunction{"Fixtures", "nine"}), Error);
}

TEST_F(VersionsTest, LockedSettingsAreNotTakenForAFirstStart) {
    QBVersion::init();
    restart();
    Database other(*files().pathFor("tables.db", Directory::documents));
    // The transaction stays open until `other` is destroyed at the end of the test, so init() has
    // to work while another connection holds the lock.
    other.execute("begin exclusive");
    provide<QBVersionConfig>().initialSetup = {[] { FAIL(); }};
    EXPECT_TRUE(QBVersion::init());
}

TEST_F(VersionsTest, AStoredVersionOfTheWrongTypeIsRefusedAndChangesNothing) {
    writeResource("QBBuildSettings.json", R"({"version": "2.0"})");
    // 1e12 is a number but too large for a 32-bit integer, and it is refused with the same message
    // as the text and the array.
    for (const Json& stored : {Json("1"), Json(1e12), Json::array({1})}) {
        settings().write(kQBVersionNumber, stored);
        settings().write("kLoggedVersion", "1.0");
        restart();
        const auto& tracker = provideFakeTracker();
        analytics().initCollectingHits();
        provide<QBVersionConfig>().initialSetup = {[] { FAIL(); }};
        EXPECT_THAT([] { QBVersion::init(); },
                    ThrowsMessage<Error>(HasSubstr("expected number on the stored version (got ")));
        EXPECT_EQ(settings().read(kQBVersionNumber), stored);
        EXPECT_EQ(settings().read("kLoggedVersion"), "1.0");
        EXPECT_THAT(tracker.calls, Each(StartsWith("error ")));
    }
}

TEST_F(VersionsTest, BlocksOnlyABuildKnownToBeTooOld) {
    const std::vector<std::tuple<std::string, Json, bool>> cases{
        {R"({"versionCode": 119})", {{"MinimumVersionCode", 119}}, true},
        {R"({"versionCode": 119})", Json::object(), true},
        {"garbage", {{"MinimumVersionCode", 120}}, true},
        {R"({"versionCode": "119"})", {{"MinimumVersionCode", 120}, {"VersionBlockerPopupDoesntClose", true}}, false}};
    for (const auto& [build, remote, isValid] : cases) {
        writeResource("QBBuildSettings.json", build);
        restart();
        provideFakeTagsManager().values = remote;
        EXPECT_EQ(QBVersionChecker::validateAppVersion(), isValid) << build;
        std::optional<bool> canClose;
        require<BlockedVersionNotice>().show = [&](const auto& request) { canClose = request.canClose; };
        QBVersionChecker::showBlockedVersionPopup();
        // An empty optional equals neither true nor false, so this also proves that the notice was
        // shown, even for a valid build.
        EXPECT_EQ(canClose, isValid);
    }
}

}  // namespace
}  // namespace qb
