/*
 * Brings up the library's modules in four stages: foundation, display toolkit, services and last
 * modules. QBLibrary::start requires LibraryStartUp, whose constructor runs the stages in turn.
 * Between the loads, some steps call or configure a module that an earlier line has loaded, so
 * moving a line can break one further down. The stages share no variables here; what they pass on
 * is the set of loaded modules.
 */
#include "qbkitlibrary/QBLibrary.hpp"

#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/ads/QBMoreGames.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/bridges/WPDisplayWrapper.hpp"
#include "qbkitlibrary/bridges/WPServices.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/math/RandomDraws.hpp"
#include "qbkitlibrary/core/modules/ClassModule.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/diagnostics/QBDebug.hpp"
#include "qbkitlibrary/diagnostics/QBLogger.hpp"
#include "qbkitlibrary/engagement/contents/QBContentBlockedVersion.hpp"
#include "qbkitlibrary/engagement/contents/QBContentLoading.hpp"
#include "qbkitlibrary/engagement/rating/QBRating.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/runtime/QBCache.hpp"
#include "qbkitlibrary/runtime/StateMachine.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/runtime/TransitionStack.hpp"
#include "qbkitlibrary/social/sdk/InstallRegistration.hpp"
#include "qbkitlibrary/storage/QBCredits.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"
#include "qbkitlibrary/ui/loading/QBActivityIndicator.hpp"
#include "qbkitlibrary/ui/loading/QBLoadingScreen.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"
#include "qbkitlibrary/versions/QBVersionChecker.hpp"

namespace qb {
namespace {

/// The start-up is itself a module, so that it runs once. An entry that calls its module needs it: its failure ends
/// the start-up.
struct LibraryStartUp {
    // A stage that throws leaves the constructor unfinished, and the later stages do not run.
    LibraryStartUp() {
        startFoundation();
        startDisplayToolkit();
        startServices();
        startLastModules();
    }

    static void startFoundation() {
        loadLibraryModule<QBRequire>("QBRequire");
        // QBMath is loaded inside the body of QBUtil, so it comes before the seeding below, which
        // is part of loading QBUtil too.
        loadLibraryFunctions("QBUtil", [] {
            loadLibraryFunctions("QBMath");
            // A run that was given a seed, such as a test or a replay, must stay repeatable.
            const std::uint64_t seed = runtime().options().seed;
            // A seed of 0 means that none was given and is passed on as nothing, while 7 is passed
            // on as 7. A run can therefore not be made repeatable with seed 0.
            setRandomSeed(seed == 0 ? std::nullopt : std::optional(seed));
        });
        loadLibraryFunctions("QBString");
        loadLibraryFunctions("QBTable");
        loadLibraryModule<QBScreenDimensions>("QBScreenDimensions");
        // Must stay ahead of the next stages, which ask platform() what they run on.
        loadLibraryModule<Platform>("QBDevices");
    }

    static void startDisplayToolkit() {
        loadLibraryModule<QBLoadingScreen>("QBLoadingScreen");
        defineContent<QBContentLoading, LoadingContentParams>(loadingContentPath());

        // The condition covers this load alone; installWPPlugins is called on every platform.
        if (platform().winphone) loadLibraryModule<WPDisplayWrapper>("QBWPWrappers.WPDisplayWrapper");
        installWPPlugins();

        // Loads localisation, the table store and analytics, after which module failures go out as error hits.
        loadLibraryModule<DefaultStyleSheet>("QBStyle");

        loadLibraryModule<QBPausableTimer>("QBTimer");
        loadLibraryModule<ClassModule<TransitionControls>>("QBTransition");
        loadLibraryModule<TransitionStack>("QBTransitionImproved");

        loadLibraryModule<QBUI::GlobalFonts>("QBUI");
    }

    static void startServices() {
        // Relies on analytics having come up with the style sheet in the stage before, so the two
        // stages cannot change places.
        analytics().initCollectingHits();
        loadLibraryModule<QBSettingsFile>("QBSettingsFile");
        loadLibraryFunctions("QBVersion");
        // Called directly, not through a load, so an exception from it is not held back here.
        QBVersion::init();

        loadLibraryModule<QBLogger>("QBLogger");

        loadLibraryModule<QBRating>("QBRating");

        loadLibraryModule<QBMoreGames>("QBMoreGames");
        loadLibraryModule<QBAds>("QBAds");

        loadLibraryModule<QBAudio>("QBAudio");

        loadLibraryFunctions("QBRegister");
        // Made in each run that gets this far; nothing here checks whether the install was
        // registered before.
        QBRegister::registerInstall();

        loadLibraryModule<QBCredits>("QBCredits");
    }

    static void startLastModules() {
        loadLibraryModule<ClassModule<StateMachine<std::string, std::string>>>("QBStateMachine");
        loadLibraryModule<ClassModule<QBCache<Ref<DisplayObject>>>>("QBCache");

        loadLibraryModule<QBDebug>("QBDebug");

        loadLibraryModule<QBBackKeyListeners::SharedInstance>("QBBackKeyListeners");

        loadLibraryModule<QBNotification>("QBNotification");
        loadLibraryModule<QBLocalNotifications>("QBLocalNotifications");

        loadLibraryModule<QBActivityIndicator>("QBActivityIndicator");
        // The load alone does not put the indicator in place of the native one; this call does,
        // and it needs the module to be there.
        require<QBActivityIndicator>().replaceNative();

        // Elsewhere the bitmap text module is not loaded here and the way new texts are made is
        // left alone.
        if (platform().winphone) {
            loadLibraryModule<QBBitmapText>("QBBitmapText");
            require<QBBitmapText>().overwriteDisplayNewText();
        }

        loadLibraryFunctions("QBVersionChecker");
        // The notice gets its show function before the version is checked, because the next line
        // may already ask for the popup. Both come last, when the display toolkit and the
        // transitions have been through their loading.
        require<BlockedVersionNotice>().show = QBContentBlockedVersion::showOnNewStack;
        // A version that fails the check only brings up the popup: the start-up still finishes
        // normally, and the caller of start() is not told.
        if (!QBVersionChecker::validateAppVersion()) QBVersionChecker::showBlockedVersionPopup();
    }
};

}  // namespace

// The first call constructs LibraryStartUp; the call returns nothing, so only an exception can
// report a failed start.
void QBLibrary::start() { require<LibraryStartUp>(); }

}  // namespace qb
