/*
 * Covers what the library learns about its surroundings: device, screen, store, build settings and
 * host settings. Platform and the store selector are built directly from given values, while the
 * other tests change an option or a file and then call restart(), so that the next access works
 * from the new state. Faulty files must leave usable defaults behind, and the tests count the
 * error hits to see which faults are reported and which pass in silence.
 */
#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EnvironmentTest = LibraryTest;

TEST_F(EnvironmentTest, TellsDevicesApart) {
    const Platform iPad({.platformName = "iPhone OS", .platformVersion = "10.3", .model = "iPad"});
    EXPECT_TRUE(iPad.ios && iPad.tablet && !iPad.android && !iPad.kindle && iPad.shouldEnableHighP);
    EXPECT_EQ(iPad.majorVersion, 10);

    // The version may begin with a letter, "v4.4.2" still giving 4. At 2.5 by 4.5 inches the
    // device counts as a phone.
    const Platform phone(
        {.platformName = "Android", .platformVersion = "v4.4.2", .widthInInches = 2.5, .heightInInches = 4.5});
    EXPECT_TRUE(phone.android && !phone.tablet && !phone.shouldEnableHighP);
    EXPECT_EQ(phone.majorVersion, 4);

    const Platform tablet({.platformName = "Android", .model = "KFTT", .widthInInches = 4, .heightInInches = 6});
    EXPECT_TRUE(tablet.tablet && tablet.kindle && !tablet.iPad);
    // Without a version text the major version is 0.
    EXPECT_EQ(tablet.majorVersion, 0);

    // The model number has to be compared as a number: as text, "10" would sort before "5" and
    // iPhone10,3 would lose its precision.
    for (const auto& [architecture, isPrecise] :
         {std::pair{"iPhone4,1", false}, {"iPhone5,2", true}, {"iPod4,1", false}, {"iPhone10,3", true}}) {
        EXPECT_EQ(Platform({.architecture = architecture}).shouldEnableHighP, isPrecise) << architecture;
    }
}

TEST_F(EnvironmentTest, TheScreenReachesBeyondTheContentExceptUnderAModelsOwnBar) {
    const auto measures = [&](const std::string& model) {
        options.screenPixels = {640, 1136};
        options.device.model = model;
        restart();
        return std::vector{screen().screenWidth, screen().screenHeight, screen().screenTop, screen().screenBottom,
                           screen().centerY};
    };
    // 1136 pixels at two per unit make 568, which is 88 more than the content's 480. Half goes
    // above and half below, from -44 to 524, so the centre stays at 240.
    EXPECT_THAT(measures("iPhone"), testing::Pointwise(testing::DoubleEq(), {320, 568, -44, 524, 240}));
    // This model loses 10 units at the bottom alone, which moves the centre up by half of that, to
    // 235.
    EXPECT_THAT(measures("Kindle Fire"), testing::Pointwise(testing::DoubleEq(), {320, 558, -44, 514, 235}));
}

TEST_F(EnvironmentTest, ImmersiveModeIsRenewedOnResizeAndResumeInGoogleBuildsOnly) {
    config.forceImmersive = true;
    for (const bool isGoogle : {true, false}) {
        store.google = isGoogle;
        restart();
        screen();
        runtime().resize({600, 1000});
        runtime().suspend();
        runtime().resume();
        // The three requests are the initial one, the resize and the resume. The second round
        // expects 0, so the count must not carry over a restart.
        EXPECT_EQ(fakeNative().immersiveRequests, isGoogle ? 3 : 0);
    }
}

TEST_F(EnvironmentTest, TheLastFlaggedStoreSelectsTheValue) {
    const Json table{{"android", "a"}, {"google", "g"}, {"microsoft", "m"}};
    const auto& mappings = QBConfigSelectorByStore::defaultMappings;

    // With two flags set, google wins over apple because it comes later, and the selector notes
    // that the choice was ambiguous.
    storeFlags() = {.apple = true, .google = true};
    const QBConfigSelectorByStore several;
    EXPECT_EQ(several.getCurrentStore(), Store::google);
    EXPECT_TRUE(several.getMultipleStoresDetected());
    EXPECT_EQ(*several.indexTable(table), "g");
    // Each mapping picks its own key for a store: for google, analytics reads the "android" entry
    // where the default reads "google". The ads mapping finds no key of its own in this table and
    // gives null instead of falling back.
    EXPECT_EQ(*several.indexTable(table, mappings.analytics), "a");
    EXPECT_EQ(several.indexTable(table, mappings.ads), nullptr);

    storeFlags() = {.microsoft = true};
    EXPECT_FALSE(QBConfigSelectorByStore().getMultipleStoresDetected());
    EXPECT_EQ(*QBConfigSelectorByStore().indexTable(table, mappings.gtm), "m");
    storeFlags() = {};
    EXPECT_EQ(QBConfigSelectorByStore().indexTable(table), nullptr);
}

TEST_F(EnvironmentTest, BuildSettingsTolerateAnAbsentBrokenOrOddlyTypedFile) {
    const auto readAs = [&](std::string_view text) {
        writeResource("QBBuildSettings.json", text);
        restart();
        return buildSettings();
    };
    EXPECT_EQ(readAs(R"({"versionCode": 12, "appName": "Waffles"})")->appName, "Waffles");
    EXPECT_EQ(buildSettings()->versionCode, 12);
    // A number written as text is converted, and the list in place of buildName doesn't spoil the
    // other fields. Text that is no number, as below, leaves the field empty.
    EXPECT_EQ(readAs(R"({"versionCode": "13", "buildName": []})")->versionCode, 13);
    EXPECT_EQ(readAs(R"({"versionCode": "new"})")->versionCode, std::nullopt);
    removeResource("QBBuildSettings.json");
    restart();
    EXPECT_FALSE(buildSettings());
    // A missing file is a normal case and isn't reported, unlike the cut-off JSON that follows.
    EXPECT_THAT(errorHits, IsEmpty());

    EXPECT_FALSE(readAs(R"({"versionCode": 1)"));
    EXPECT_THAT(errorHits, ElementsAre("QBTableToFile: File 'QBBuildSettings.json' is not a JSON file."));
}

TEST_F(EnvironmentTest, EveryShippedHostAndAccountIsEmpty) {
    // Called for its effect: the settings have to be loaded before their map is copied. The result
    // isn't needed.
    hostSetting("any");
    auto values = require<HostSettings>().values;
    for (const char* namesNoServer : {"oAuth.nonceKey", "urlScheme.authority"}) values.erase(namesNoServer);
    // Each() also holds for an empty map, so the map must be shown to have entries, or a failed
    // load would pass.
    EXPECT_THAT(values, testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::Pair(testing::_, ""))));
    EXPECT_THAT(errorHits, IsEmpty());
}

TEST_F(EnvironmentTest, SettingsInTheDocumentsOverrideOneByOneAndBadOnesAreReportedWithoutTheirValue) {
    writeResource("Settings.json", R"({"ads": {"url": "shipped", "key": "kept", "secret": ""}})");
    const auto overrideWith = [&](const std::string& text) {
        // write() returns a value that is false on success. A failed ASSERT leaves just this
        // lambda, not the whole test.
        ASSERT_FALSE(files().write("Settings.json", Directory::documents, text));
        restart();
    };

    overrideWith(R"({"ads": {"url": "mine", "secret": 1234}})");
    EXPECT_EQ(hostSetting("ads.url"), "mine");
    EXPECT_EQ(hostSetting("ads.key"), "kept");
    // The number in the documents is refused, so the shipped value stands. The report names the
    // key but leaves out what was written there, as it may be a secret.
    EXPECT_EQ(hostSetting("ads.secret") + hostSetting("ads.unknown"), "");
    EXPECT_THAT(takeErrorHits(), ElementsAre("HostSettings: ads.secret is not a text"));

    // The second text is properly closed but nested 100,000 deep, so reading it must not exhaust
    // the stack. Both texts leave the shipped values in force and cause a single report.
    for (const auto& garbage : {std::string("{\"ads"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        overrideWith(garbage);
        EXPECT_EQ(hostSetting("ads.url"), "shipped");
        EXPECT_EQ(takeErrorHits().size(), 1u);
    }
}

}  // namespace
}  // namespace qb
