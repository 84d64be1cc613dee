#pragma once

#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/diagnostics/FrameTimes.hpp"

namespace qb {

struct DebugDisplayConfig {
    bool showMemoryUsage = true;
    /// Frames per second rather than milliseconds.
    bool showFrameTimeAsFPS = true;
    int maxSavedTimes = ticksPerSecond;
    /// In frames.
    int updateInterval = 10;
    double fontSize = 8;
    /// The frame rate as text rather than as three coloured squares.
    bool textualDisplay = true;
};

/// The line of figures at the top left of the screen. Three quick taps hide it, or bring it back.
class DebugLine : public Group {
public:
    explicit DebugLine(const DebugDisplayConfig& config);

    /// Shows the frame figures and the memory in use.
    void update(const FrameFigures& frames, const DebugDisplayConfig& config);

private:
    void buildFrameRate(const DebugDisplayConfig& config);
    void showFrameRateAs(bool textual);
    void layOut();
    void countTouch();

    Ref<Rect> background_;
    Ref<Text> textureMemory_;
    Ref<Text> heap_;
    Ref<Group> frameRate_;
    Ref<Text> frameText_;
    Ref<Group> frameSquares_;
    Ref<Rect> averageSquare_;
    Ref<Rect> slowestSquare_;
    Ref<Rect> currentSquare_;
    int touchCount_ = 0;
    Millis lastTouch_{};
};

}  // namespace qb
