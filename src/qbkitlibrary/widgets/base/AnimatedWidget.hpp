#pragma once

#include "qbkitlibrary/runtime/TransitionControls.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

/// A widget whose parts move by tweens of its own, which end when it is removed.
class AnimatedWidget : public Group, public TransitionControls {
public:
    AnimatedWidget() { addImprovedTransitionControls(); }

    /// Leaves every part where it stands; a change under way never completes.
    virtual void stop() { cancelAllTransitions(); }
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }

    /// Tweens a part to the goals or, unless `animated`, puts it there and calls `onComplete` at once.
    void changePart(DisplayObject& part, TransitionParams goals, bool animated);

protected:
    /// Adds the picture in front of the other parts; null for a reference that names none.
    Ref<DisplayObject> addOptionalPicture(const ImageReference& reference);

    void onRemoved() override { cancelAllTransitions(); }
};

}  // namespace qb
