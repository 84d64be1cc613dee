/*
 * Puts the device's vibration behind a saved switch, which is read on construction and checked at
 * each call.
 */
#include "qbkitlibrary/notifications/QBVibrate.hpp"

#include <nlohmann/json.hpp>

#include "engine/native/Native.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {

namespace {
constexpr const char* kQBVibrateEnabled = "kQBVibrateEnabled";
}

bool QBVibrate::init() { return isEnabled_ = settings().readAs<bool>(kQBVibrateEnabled).value_or(true); }

void QBVibrate::setEnabled(bool enabled, bool force) {
    // An unchanged value is written again only when forced.
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    settings().write(kQBVibrateEnabled, enabled);
}

void QBVibrate::vibrate() const {
    if (isEnabled_) engine::native().vibrate();
}

}  // namespace qb
