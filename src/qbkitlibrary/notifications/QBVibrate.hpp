#pragma once

namespace qb {

/// Makes the device vibrate, unless the player has switched that off.
class QBVibrate {
public:
    QBVibrate() { init(); }

    /// Reads the switch, which is on until it is set.
    bool init();
    bool getEnabled() const { return isEnabled_; }
    /// Saves a changed or forced switch.
    void setEnabled(bool enabled, bool force = false);
    /// Vibrates once while the switch is on.
    void vibrate() const;

private:
    bool isEnabled_ = true;
};

}  // namespace qb
