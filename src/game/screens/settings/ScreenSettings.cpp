/*
 * Builds the settings overlay out of a table of switches, an account button and the legal links.
 * Each table row holds the functions that read and write its setting, so `addSwitchRow` can treat
 * them alike: a click flips the box, stores the new value, plays a sound and runs the row's
 * follow-up. The scene starts the connector on entering and stops it before leaving.
 */
#include <nlohmann/json.hpp>

#include "engine/scenes/SceneManager.hpp"
#include "game/config/Palette.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/screens/Screens.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/screens/settings/FacebookConnector.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/engagement/QBLegalLinks.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace mellotop {
namespace {

/// One row of the settings: a label and its check box.
struct SettingsSwitch {
    const char* label = "";
    // Asked once, when the row is built. From then on the box keeps its own state and is not told
    // of changes made elsewhere.
    bool (*isTicked)() = nullptr;
    void (*setTicked)(bool) = nullptr;
    /// What follows the click, if anything.
    void (*afterClick)(bool) = nullptr;
};

// The first row is stored the other way round: with nothing saved the helper reads as enabled and
// the box is unticked, and ticking it writes false. A new row needs its first three fields, as
// they are used without a check, while the last may be left out.
constexpr SettingsSwitch settingsSwitches[] = {
    {"Hide Helper", [] { return !settings().read(settingsKeys::isHelperEnable, true); },
     [](bool isHidden) { settings().write(settingsKeys::isHelperEnable, !isHidden); }},
    // Music that was just switched off refuses to play.
    {"Music", [] { return qbAudio().getEnableBgm(); }, [](bool isOn) { qbAudio().setEnableBgm(isOn); },
     [](bool) { qbAudio().playSound(sounds::kBGMMenu); }},
    {"Sound Effects", [] { return qbAudio().getEnableSfx(); }, [](bool isOn) { qbAudio().setEnableSfx(isOn); }},
    {"Notifications", [] { return localNotifications().getEnableLocalNotifications(); },
     [](bool isOn) { localNotifications().setEnableLocalNotifications(isOn); },
     [](bool isOn) {
         // Switching off also withdraws what is already registered. Switching on registers nothing
         // here.
         if (!isOn) localNotifications().unregisterAll();
     }},
};

void addSwitchRow(Group& view, const SettingsSwitch& row, double y) {
    // The handler keeps a reference to the row and runs long after this function has returned, so
    // the row must live as long as the button. The rows of `settingsSwitches` do.
    const auto toggle = [&row](const ButtonEvent& event) {
        // The event's target is the face that was pressed, and its parent is the button that holds
        // both faces. The cast throws if that nesting ever changes.
        auto& checkBox = dynamic_cast<StateButton&>(*event.target->parent());
        // With two states, going to the next one is a flip. The new state is then read back as the
        // value to store.
        checkBox.goToNextState();
        const bool isTicked = checkBox.currentState() == StateId(true);
        row.setTicked(isTicked);
        // The click follows the change, so that switching the effects off is silent and switching them on is heard.
        qbAudio().playSound(sounds::kSFXButtonGeneric);
        if (row.afterClick) row.afterClick(isTicked);
    };
    // Anchored at its right end, the label stops 40 short of the check box's centre, however long
    // the text is.
    view.insert(QBStyle::newText(
        {.style = "settings", .label = row.label, .x = screen().centerX + 40, .y = y - kTextYOffset, .anchorX = 1}));
    view.insert(
        QBStyle::newStateButton({.states = {{.state = true, .style = "settingsChecked", .onRelease = toggle},
                                            {.state = false, .style = "settingsUnchecked", .onRelease = toggle}},
                                 .initialState = row.isTicked(),
                                 .x = screen().centerX + 80,
                                 .y = y}));
}

/// The player's switches and account. It has no backdrop: the home screen's shows through.
class ScreenSettings : public Scene {
public:
    static constexpr std::string_view sceneName = "ScreenSettings";

    void onCreate() override {
        qbAudio().loadSoundGroup(sounds::kGeneralSoundGroup);

        double rowY = screen().centerY - 145;
        // `std::exchange` hands out the current y and moves `rowY` on by 58. With the centre at
        // 240 the four rows sit at 95, 153, 211 and 269, and the connector at 358, so a fifth row
        // would land at 327, close above it.
        for (const SettingsSwitch& row : settingsSwitches) addSwitchRow(*this, row, std::exchange(rowY, rowY + 58));
        facebookConnector_ = emplace<FacebookConnector>();
        facebookConnector_->setPosition({screen().centerX, screen().centerY + 118});
        insert(newBackButton(goBack));
        placeOnScreen(*add(QBStyle::newHeader({.style = "defaultHeader", .label = "Settings"})),
                      ReferencePoint::topCenter, {0, 10});
        const LegalLinksParams legalLinks{
            .style = {{palette::font, 10, palette::menuBlue}}, .breakLine = true, .alignPolicy = TextAlign::right};
        placeOnScreen(*add(QBLegalLinks::newPrivacyPolicyAndTermsOfService(legalLinks)), ReferencePoint::bottomRight,
                      {8, 6});
    }

    void onEnter() override {
        // The connector registers its listeners when started, so this needs its counterpart in
        // `onWillExit`.
        facebookConnector_->gameObject_start();
        QBBackKeyListeners::insertBackKeyListener(*this, goBack);
    }

    void onWillExit() override {
        facebookConnector_->gameObject_stop();
        QBBackKeyListeners::removeBackKeyListener(*this);
    }

private:
    // Static, and so free of any scene object, which lets the back button and the back key share
    // it as a plain function.
    static void goBack() {
        qbAudio().playSound(sounds::kSFXButtonOut);
        scenes().hideOverlay({.crossFade = 400ms});
    }

    Ref<FacebookConnector> facebookConnector_;
};

}  // namespace

SceneRecipe settingsScreen() { return scene<ScreenSettings>(); }

}  // namespace mellotop
