#pragma once

#include <functional>
#include <optional>

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"

namespace mellotop {

/// A half of a fade that is given no time ends on the next tick.
struct FadeParams {
    double initialAlpha = 0;
    std::optional<Millis> fadeInTime;
    double fadeInAlpha = 1;
    std::function<void()> onFadeIn;
    std::optional<Millis> fadeOutTime;
    double fadeOutAlpha = 0;
    std::function<void()> onFadeOut;  ///< Called once the fade has removed itself.
    bool keepAlive = false;           ///< Stays on the screen, and started, after fading out.
};

/// A black overlay that covers the screen, lets its owner change what lies below, and clears again. It takes no
/// touches. Insert it on top of a group and start it; its callbacks must not outlive what they capture.
class ContentFade : public Group, public GameObject {
public:
    explicit ContentFade(FadeParams params = {});

    /// Runs the second half. The fade calls it itself once it has faded in.
    void finish();

private:
    void onStart() override;
    void fadeTo(double goal, std::optional<Millis> time, std::function<void()> atEnd);

    FadeParams params_;
};

/// A fade that darkens over `fadeInTime` and removes itself, still black, a tick after `onFadeIn`.
Ref<ContentFade> newContentFadeToBlack(FadeParams params = {});
/// A fade that is black from the moment it is made, and clears over `fadeOutTime`.
Ref<ContentFade> newContentFadeFromBlack(FadeParams params = {});

}  // namespace mellotop
