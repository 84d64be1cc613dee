#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

namespace qb {

class QBAnimatedLabel;

struct AnimatedLabelParams {
    std::string label;
    StyleRef<TextStyle> defaultStyle = 1;
    StyleRef<TextStyle> shadowStyle;
    Point shadowOffset{-1, 1};
    double x = screenAtLoad<QBAnimatedLabel>().centerX;
    double y = screenAtLoad<QBAnimatedLabel>().centerY;
};

/// A text that floats up, grows and fades out, once. Removing it afterwards is the caller's task.
class QBAnimatedLabel : public Group, public TransitionControls {
public:
    explicit QBAnimatedLabel(const AnimatedLabelParams& params);

    /// Starts the animation; the callback takes the place of any earlier one.
    void play(std::function<void()> callback = {});
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Ends the animation where it stands; a callback that is still due runs.
    void stop();
    /// Runs the callback, if it is still due.
    void onCompleteAnimation();

private:
    std::function<void()> callback_;
};

}  // namespace qb
