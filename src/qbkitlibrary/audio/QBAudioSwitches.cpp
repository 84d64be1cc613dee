/*
 * Keeps the music and effects switches in step with the settings, the playing sounds and
 * analytics. The public methods for the two switches are thin fronts for `initSwitch` and
 * `setSwitch`, which reach the right flag, settings key and stop method through a `Switch` record.
 * At launch the flags are read and reported; later changes are stored, carried out and reported.
 */
#include <nlohmann/json.hpp>

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kLogEventSettingsKey = "kLogEventSettingsKey";

void reportSwitch(const std::string& action, bool isOn) {
    analytics().sendEventHit("QB-Audio", action, isOn ? "Enabled" : "Disabled");
}

}  // namespace

/// What tells the two switches apart.
struct QBAudio::Switch {
    const char* name;
    const char* settingsKey;
    bool QBAudio::*isOn;
    StopResult (QBAudio::*stop)(bool);
};

const QBAudio::Switch QBAudio::bgmSwitch{"BGM", "kQBBgmEnabled", &QBAudio::isBgmEnabled, &QBAudio::stopBgm};
const QBAudio::Switch QBAudio::sfxSwitch{"SFX", "kQBSfxEnabled", &QBAudio::isSfxEnabled, &QBAudio::stopSfx};

// The log flag is read first because `initSwitch` consults it before it reports.
void QBAudio::initSwitches() {
    logsEvents_ = settings().read(kLogEventSettingsKey, true);
    initEnableBgm();
    initEnableSfx();
}

bool QBAudio::initEnableBgm() { return initSwitch(bgmSwitch); }

bool QBAudio::initEnableSfx() { return initSwitch(sfxSwitch); }

void QBAudio::setEnableBgm(bool enabled, bool force) { setSwitch(bgmSwitch, enabled, force); }

void QBAudio::setEnableSfx(bool enabled, bool force) { setSwitch(sfxSwitch, enabled, force); }

void QBAudio::setAudioEventLog(bool enabled) {
    logsEvents_ = enabled;
    settings().write(kLogEventSettingsKey, enabled);
}

bool QBAudio::initSwitch(const Switch& which) {
    // Other audio turns the switch off for this run without storing that: with true stored and
    // other audio playing, the flag becomes false and the setting stays true. A setting that gives
    // no value counts as on.
    const bool isOn = settings().readAs<bool>(which.settingsKey).value_or(true) && !isOtherAudioPlaying_;
    if (logsEvents_) reportSwitch(fmt::format("{} on Session Start", which.name), isOn);
    return this->*which.isOn = isOn;
}

void QBAudio::setSwitch(const Switch& which, bool enabled, bool force) {
    // The flag takes its new value before anything else happens, so `stop` already runs with the
    // switch off. With `force`, an unchanged value is still stored, acted on and reported.
    if (std::exchange(this->*which.isOn, enabled) == enabled && !force) return;
    settings().write(which.settingsKey, enabled);
    // Passing false keeps the stopped sounds loaded.
    if (!enabled) (this->*which.stop)(false);
    reportSwitch(fmt::format("{} State changed", which.name), enabled);
}

}  // namespace qb
