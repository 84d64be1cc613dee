#pragma once

#include <optional>

#include "qbkitlibrary/diagnostics/DebugLine.hpp"

namespace qb {

/// In debug builds, shows memory and frame rate over the game and lets two keys switch the draw mode.
class QBDebug : public Owner {
public:
    /// Changes to a `DebugDisplayConfig`; what is absent stays as it is.
    struct DisplayParams {
        std::optional<bool> showMemoryUsage;
        std::optional<bool> showFrameTimeAsFPS;
        std::optional<int> maxSavedTimes;
        std::optional<int> updateInterval;
        std::optional<double> fontSize;
        std::optional<bool> textualDisplay;
    };
    /// Key names; what is absent stays as it is.
    struct KeyParams {
        std::optional<std::string> wireframe;
        std::optional<std::string> physicsHybrid;
    };

    QBDebug();

    void setDisplayConfig(const DisplayParams& params);
    void setKeyMapping(const KeyParams& params);
    /// Shows or hides the line, and hears the keys or stops. Does nothing in release builds.
    void setEnabled(bool enabled);
    /// Each applies its changes and enables.
    void showFPS(const DisplayParams& params = {});
    void addDebugToggles(const KeyParams& params = {});

    bool isEnabled() const { return isEnabled_; }
    /// Null until the first enabling.
    const Ref<DebugLine>& currentDisplayLine() const { return line_; }

    /// What frames are timed by. Engine time would not do: it advances by the same step however slow the frame.
    std::function<Millis()> clock;

private:
    void onFrame();
    bool onKey(const KeyEvent& event) const;

    DebugDisplayConfig config_;
    std::string wireframeKey_ = "v";
    std::string physicsHybridKey_ = "n";
    bool isEnabled_ = false;
    Ref<DebugLine> line_;
    std::int64_t frameCount_ = 0;
    Millis previousFrame_{};
    FrameTimes frameTimes_;
};

}  // namespace qb
