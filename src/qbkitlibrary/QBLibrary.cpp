#include "qbkitlibrary/QBLibrary.hpp"

#include "engine/scenes/SceneManager.hpp"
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

/// Builds a module and puts it under its path. A failure is reported, and the start-up goes on without the module.
template <class Module>
void loadModule(std::string_view name) {
    const std::string path = configQB().libPath + std::string(name);
    auto& loader = require<QBRequire>();
    loader.define<Module>(path);
    loader.load<Module>(path);
}

/// The start-up is itself a module, so that it runs once. An entry that calls its module needs it: its failure ends
/// the start-up.
struct LibraryStartUp {
    LibraryStartUp() {
        startFoundation();
        startDisplayToolkit();
        startServices();
        startLastModules();
    }

    static void startFoundation() {
        // A run that was given a seed, such as a test or a replay, must stay repeatable.
        const std::uint64_t seed = runtime().options().seed;
        setRandomSeed(seed == 0 ? std::nullopt : std::optional(seed));
        loadModule<QBScreenDimensions>("QBScreenDimensions");
        loadModule<Platform>("QBDevices");
        loadModule<SceneManager>("ExternalLibraries." + std::string(kSceneManagerModule));
    }

    static void startDisplayToolkit() {
        loadModule<QBLoadingScreen>("QBLoadingScreen");
        defineContent<QBContentLoading, LoadingContentParams>(loadingContentPath());

        if (platform().winphone) loadModule<WPDisplayWrapper>("QBWPWrappers.WPDisplayWrapper");
        installWPPlugins();

        // Loads localisation, the table store and analytics, after which module failures go out as error hits.
        loadModule<DefaultStyleSheet>("QBStyle");

        loadModule<QBPausableTimer>("QBTimer");
        loadModule<ClassModule<TransitionControls>>("QBTransition");
        loadModule<TransitionStack>("QBTransitionImproved");

        loadModule<QBUI::GlobalFonts>("QBUI");
    }

    static void startServices() {
        analytics().initCollectingHits();
        loadModule<QBSettingsFile>("QBSettingsFile");
        QBVersion::init();

        loadModule<QBLogger>("QBLogger");

        loadModule<QBRating>("QBRating");

        loadModule<QBMoreGames>("QBMoreGames");
        loadModule<QBAds>("QBAds");

        loadModule<QBAudio>("QBAudio");

        QBRegister::registerInstall();

        loadModule<QBCredits>("QBCredits");
    }

    static void startLastModules() {
        loadModule<ClassModule<StateMachine<std::string, std::string>>>("QBStateMachine");
        loadModule<ClassModule<QBCache<Ref<DisplayObject>>>>("QBCache");

        loadModule<QBDebug>("QBDebug");

        loadModule<QBBackKeyListeners::SharedInstance>("QBBackKeyListeners");

        loadModule<QBNotification>("QBNotification");
        loadModule<QBLocalNotifications>("QBLocalNotifications");

        require<QBActivityIndicator>().replaceNative();

        if (platform().winphone) require<QBBitmapText>().overwriteDisplayNewText();

        require<BlockedVersionNotice>().show = QBContentBlockedVersion::showOnNewStack;
        if (!QBVersionChecker::validateAppVersion()) QBVersionChecker::showBlockedVersionPopup();
    }
};

}  // namespace

void QBLibrary::start() { require<LibraryStartUp>(); }

}  // namespace qb
