/*
 * Exercises the library's start-up: which modules it loads, under which paths and in what order,
 * that a second start changes nothing, and how the random source is seeded. For the order test,
 * expectEntry puts a recording definition under each path before the start; it notes its name and
 * then fetches the real module from the runtime. The expected list is built by the same calls, in
 * the order in which they are made. Both lists take their prefixes from the loading stack, so it
 * must be empty again before the start-up runs.
 */
#include "engine/scenes/SceneManager.hpp"
#include "qbkitlibrary/QBLibrary.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/ads/QBMoreGames.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/bridges/WPDisplayWrapper.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/modules/ClassModule.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/diagnostics/QBDebug.hpp"
#include "qbkitlibrary/diagnostics/QBLogger.hpp"
#include "qbkitlibrary/engagement/rating/QBRating.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/runtime/QBCache.hpp"
#include "qbkitlibrary/runtime/StateMachine.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/runtime/TransitionStack.hpp"
#include "qbkitlibrary/storage/QBCredits.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"
#include "qbkitlibrary/ui/loading/QBActivityIndicator.hpp"
#include "qbkitlibrary/ui/loading/QBLoadingScreen.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class StartUpTest : public LibraryTest {
protected:
    // Adds a default version configuration to the base launch, so that tests can start the library
    // without providing one.
    void launch() override {
        LibraryTest::launch();
        provide<QBVersionConfig>();
    }

    double firstDrawOfANewRun() {
        // Moves the clock on, so that two runs seeded from it get different seeds.
        wallTime += 1s;
        restart();
        QBLibrary::start();
        return randomSource().fraction();
    }

    /// Notes the name when the start-up, or a module that it loads, loads the module under it; expects it in that
    /// place. A module that another entry loads is noted under that one's name, as "QBStyle/QBI18n".
    template <class Module>
    void expectEntry(const std::string& name, const std::function<void()>& whileLoading = {}) {
        // Just the innermost loader becomes the prefix. With QBStyle on the stack, QBI18n is
        // expected as "QBStyle/QBI18n"; with an empty stack it would be plain "QBI18n".
        expected.push_back(loading.empty() ? name : loading.back() + "/" + name);
        require<QBRequire>().define(configQB().libPath + name, [this, name, whileLoading](const std::string&) {
            loaded.push_back(loading.empty() ? name : loading.back() + "/" + name);
            // Pushed after the name is noted and before the module is fetched, so modules loaded
            // while this one is being made are noted under it, directly after it.
            loading.push_back(name);
            auto& module = engine::require<Module>();
            if (whileLoading) whileLoading();
            loading.pop_back();
            return std::shared_ptr<Module>(&module, [](Module*) { /* the runtime owns it */ });
        });
    }

    /// Expects the modules that the entry's module loads while it loads, in their order.
    void within(const std::string& entry, const std::function<void()>& expectLoads) {
        // Puts the entry on the stack while expectations are written, as the recording definition
        // does while the module loads, so both sides build the same text.
        loading.push_back(entry);
        expectLoads();
        loading.pop_back();
    }

    /// Every entry of the start-up in its order, with what each one loads.
    void expectEveryEntry(bool onWinPhone) {
        // The order of these calls is the expected order, so a module added to the start-up needs
        // its line at the matching place, or inside within when another module loads it.
        expectEntry<QBRequire>("QBRequire");
        expectEntry<FunctionsModule>("QBUtil");
        expectEntry<FunctionsModule>("QBString");
        expectEntry<FunctionsModule>("QBTable");
        expectEntry<QBScreenDimensions>("QBScreenDimensions");
        expectEntry<Platform>("QBDevices");
        expectEntry<QBLoadingScreen>("QBLoadingScreen");
        within("QBLoadingScreen", [&] { expectEntry<SceneManager>("ExternalLibraries.SceneManager"); });
        // This entry and QBBitmapText near the end are the two that depend on the platform.
        if (onWinPhone) expectEntry<WPDisplayWrapper>("QBWPWrappers.WPDisplayWrapper");
        expectEntry<DefaultStyleSheet>("QBStyle");
        within("QBStyle", [&] {
            expectEntry<QBI18n>("QBI18n");
            expectEntry<QBTableToDisk>("QBTableToDisk");
            expectEntry<QBAnalytics>("QBAnalytics");
        });
        expectEntry<QBPausableTimer>("QBTimer");
        expectEntry<ClassModule<TransitionControls>>("QBTransition");
        expectEntry<TransitionStack>("QBTransitionImproved");
        // Analytics starts collecting the hits that wait for it between these two.
        expectEntry<QBUI::GlobalFonts>("QBUI", [&] {
            // The hit is sent while QBUI loads, when analytics still holds hits back, so the first
            // value noted is false. By the time QBSettingsFile loads it has gone out, and the
            // second is true.
            analytics().sendViewHit();
            viewHitSent.push_back(hasSentViewHit());
        });
        expectEntry<QBSettingsFile>("QBSettingsFile", [&] { viewHitSent.push_back(hasSentViewHit()); });
        expectEntry<FunctionsModule>("QBVersion");
        expectEntry<QBLogger>("QBLogger");
        expectEntry<QBRating>("QBRating");
        expectEntry<QBMoreGames>("QBMoreGames");
        expectEntry<QBAds>("QBAds");
        expectEntry<QBAudio>("QBAudio");
        expectEntry<FunctionsModule>("QBRegister");
        expectEntry<QBCredits>("QBCredits");
        expectEntry<ClassModule<StateMachine<std::string, std::string>>>("QBStateMachine");
        expectEntry<ClassModule<QBCache<Ref<DisplayObject>>>>("QBCache");
        expectEntry<QBDebug>("QBDebug");
        expectEntry<QBBackKeyListeners::SharedInstance>("QBBackKeyListeners");
        expectEntry<QBNotification>("QBNotification");
        expectEntry<QBLocalNotifications>("QBLocalNotifications");
        expectEntry<QBActivityIndicator>("QBActivityIndicator");
        if (onWinPhone) expectEntry<QBBitmapText>("QBBitmapText");
        expectEntry<FunctionsModule>("QBVersionChecker");
    }

    bool hasSentViewHit() const { return std::ranges::count(tracker->calls, "view") > 0; }

    // The first two are compared after a start; loading is the stack of modules being loaded at
    // the moment.
    std::vector<std::string> expected, loaded, loading;
    // Points to the current run's tracker and is not owned here. It must be set before the start,
    // because the recording definitions read it through hasSentViewHit.
    FakeTracker* tracker = nullptr;
    /// Whether the view hit sent while the toolkit's last module loads has gone out, then and a little later.
    std::vector<bool> viewHitSent;
};

TEST_F(StartUpTest, PutsTheLibrarysModulesUnderTheirPathsAndRunsOnce) {
    QBLibrary::start();
    auto& loader = require<QBRequire>();
    EXPECT_EQ(loader.load<QBNotification>("qbkitlibrary.QBNotification").get(), &notifications());
    // The short name leads to the runtime's own instance, just as the full path does above.
    EXPECT_EQ(loader.load<SceneManager>("SceneManager").get(), &require<SceneManager>());
    // The utilities load the maths helpers first.
    EXPECT_TRUE(loader.load<FunctionsModule>("qbkitlibrary.QBMath"));

    const double draw = randomSource().fraction();
    QBLibrary::start();
    // Seeding again from the unchanged clock would repeat the first draw, so a different value
    // shows that the second start left the source alone.
    EXPECT_NE(randomSource().fraction(), draw);
}

TEST_F(StartUpTest, LoadsEachEntryUnderItsPathInItsPlace) {
    for (const bool onWinPhone : {false, true}) {
        SCOPED_TRACE(onWinPhone ? "on a Windows phone" : "elsewhere");
        if (onWinPhone) restartOn("WinPhone");
        // These lists belong to the fixture and outlive the restart, so the second pass would
        // otherwise compare against the first one's entries too.
        expected.clear();
        loaded.clear();
        viewHitSent.clear();
        // Provided after the restart and before the start, so that this pass's analytics hits
        // reach it.
        tracker = &provideFakeTracker();
        expectEveryEntry(onWinPhone);

        QBLibrary::start();
        EXPECT_EQ(loaded, expected);
        EXPECT_EQ(viewHitSent, (std::vector{false, true}));
    }
}

TEST_F(StartUpTest, SeedsFromTheClockUnlessTheRunWasGivenASeed) {
    // The helper advances the clock by a second per call, so the two seeds differ in whichever
    // order the arguments are evaluated.
    EXPECT_NE(firstDrawOfANewRun(), firstDrawOfANewRun());
    options.seed = 7;
    // The clock still moves between the runs, but a given seed takes its place.
    EXPECT_EQ(firstDrawOfANewRun(), firstDrawOfANewRun());
}

TEST_F(StartUpTest, SeedsTheRandomSourceAfreshWithTheRunsSeed) {
    options.seed = 7;
    const auto firstDrawAfterStart = [&](int drawsBefore) {
        restart();
        // Uses up draws before the start. If the start did not seed the source again, the run with
        // three earlier draws would be three values ahead of the other.
        for (int draw = 0; draw < drawsBefore; ++draw) randomSource().fraction();
        QBLibrary::start();
        return randomSource().fraction();
    };
    EXPECT_EQ(firstDrawAfterStart(0), firstDrawAfterStart(3));
}

}  // namespace
}  // namespace qb
