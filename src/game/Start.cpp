/*
 * Brings the game up in two stages. `load` provides the configuration, the library, the style
 * sheet and the catalogues, and `start` runs it before it goes to the home screen by way of the
 * loading screen. From then on a listener on the runtime follows the application's events and sets
 * or withdraws the reminder.
 */
#include "game/Start.hpp"

#include "engine/native/Native.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBConfig.hpp"
#include "game/config/QBStyleConfig.hpp"
#include "game/config/Social.hpp"
#include "game/screens/Screens.hpp"
#include "qbkitlibrary/QBLibrary.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"
#include "qbkitlibrary/social/facebook/QBFBService.hpp"
#include "qbkitlibrary/ui/loading/QBLoadingScreen.hpp"

namespace mellotop {
namespace {

/// At most one reminder is pending, and only while the game is in the background.
void keepReminderInStep(const SystemEvent& event) {
    using enum SystemEvent::Type;
    QBLocalNotifications& reminders = localNotifications();
    if (event.type == applicationStart || event.type == applicationResume) {
        reminders.clearBadge();
        reminders.unregisterAll();
    } else if (event.type == applicationSuspend) {
        // Clears first, so that a second suspension with no resume between them does not leave two
        // reminders.
        reminders.unregisterAll();
        reminders.registerIfEnabled(reminders.entry(kReminder), std::chrono::weeks(1));
    }
}

}  // namespace

void load() {
    // The presence of this module marks an earlier run, so `start` may follow a separate `load`
    // without setting things up twice.
    if (findModule<IngredientManager>()) return;
    provideConfiguration();
    QBLibrary::start();
    fbService().start();
    provide<StyleSheet, QBStyleConfig>();
    require<IngredientManager>();
    require<RecipeManager>();
    scenes().purgeOnSceneChange = true;
}

void start() {
    load();
    native().setStatusBarHidden(true);
    native().setIdleTimer(false);
    require<QBLoadingScreen>().gotoSceneWithLoading(homeScreen());
    runtime().addEventListener<SystemEvent>(runtime(), keepReminderInStep);
    particles().StartAutoUpdate();
}

}  // namespace mellotop
