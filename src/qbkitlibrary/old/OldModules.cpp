/*
 * Tells the module loader which class stands behind each module name. Current versions go under
 * the configured library path, earlier ones under a fixed prefix with a version suffix. It also
 * gives the achievements reporter a way to reach the first social client, and so has to run before
 * any of these names is loaded.
 */
#include "qbkitlibrary/old/OldModules.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/old/analytics/QBAnalyticsV1.hpp"
#include "qbkitlibrary/old/facebook/QBFBv1.hpp"
#include "qbkitlibrary/old/facebook/QBFBv2.hpp"
#include "qbkitlibrary/old/style/QBStyleV1.hpp"
#include "qbkitlibrary/old/transition/QBTransitionV1.hpp"
#include "qbkitlibrary/old/trials/QBTrialsManagerV1.hpp"
#include "qbkitlibrary/old/twitter/QBTwitterV1.hpp"
#include "qbkitlibrary/old/widget/WidgetV1.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsReporter.hpp"
#include "qbkitlibrary/social/facebook/QBFB.hpp"
#include "qbkitlibrary/social/twitter/QBTwitter.hpp"
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

namespace qb {
namespace {

template <class Module>
void defineCurrent(const std::string& name) {
    // Nothing is put between path and name, so the path has to bring its own separator.
    require<QBRequire>().define<Module>(configQB().libPath + name);
}

template <class Module>
void defineOld(const std::string& versionedName) {
    // Unlike the current names, these do not follow the configured path.
    require<QBRequire>().define<Module>("qbkitlibrary.old." + versionedName);
}

}  // namespace

void defineOldModules() {
    defineCurrent<ClassModule<PushButton>>("widgetLibrary.widget");
    defineOld<old::WidgetV1>("widget-v1");

    defineCurrent<QBFB>("QBFB");
    defineOld<old::QBFBv1>("QBFB-v1");
    // Only the first version gets achievement handlers below. They look the client up when they
    // are called, so that setting them up here does not build one.
    defineOld<old::QBFBv2>("QBFB-v2");
    // Heard by the achievements reporter while the loader sends the plain name to this version.
    require<SocialAchievements>().byVersion["QBFB-v1"] = {
        .didLogin = [] { return old::QBFBv1::didLogin(); },
        .completeAchievement = [](const std::string& url) { require<old::QBFBv1>().completeAchievement(url); }};

    defineCurrent<QBTwitter>("QBTwitter");
    defineOld<old::QBTwitterV1>("QBTwitter-v1");
    // This one stands alone, with no current version defined beside it.
    defineOld<old::TwitterV1>("ExternalLibraries.Twitter-v1");

    defineCurrent<QBAnalytics>("QBAnalytics");
    defineOld<old::QBAnalyticsV1>("QBAnalytics-v1");

    defineCurrent<DefaultStyleSheet>("QBStyle");
    defineOld<old::QBStyleV1>("QBStyle-v1");

    defineCurrent<ClassModule<TransitionControls>>("QBTransition");
    defineOld<old::QBTransitionV1>("QBTransition-v1");

    defineCurrent<ClassModule<QBTrialsManager>>("QBTrialsManager");
    defineOld<old::QBTrialsManagerV1>("QBTrialsManager-v1");
}

}  // namespace qb
