#pragma once

#include <map>

#include "engine/display/Group.hpp"

namespace engine {

/// The root of the display. It routes touches, and keeps removed objects in memory until the frame ends.
///
/// A touch goes to the object that has its focus. Without one it goes to what lies under the finger, front to back and
/// each group after its children, until a listener handles it. What nobody handles reaches the runtime's listeners.
class Stage : public Group {
public:
    /// Sends the rest of one touch to `object` alone, from its next event on.
    void setFocus(Weak<DisplayObject> object, TouchId id) { focusById_[id] = std::move(object); }
    /// Sends every touch that has no focus of its own to `object`, until the focus is released.
    void setFocus(Weak<DisplayObject> object) { focus_ = std::move(object); }
    /// Returns one touch to hit-testing.
    void releaseFocus(TouchId id) { focusById_.erase(id); }
    /// Releases the focus that was taken for all touches.
    void releaseFocus() { focus_ = nullptr; }
    /// Releases every focus that `object` holds.
    void releaseFocus(const DisplayObject& object);
    /// The object that gets this touch without a hit test, or null. A removed object holds no focus.
    DisplayObject* focusOf(TouchId id) const;

    /// Lies above the stage, for the system's own dialogues. It hears touches, keys and typing before anything else.
    Group& nativeLayer() const { return *nativeLayer_; }

    /// Routes a touch or a tap now; `Input` calls these.
    void deliver(const TouchEvent& event);
    void deliver(const TapEvent& event);

    void keepUntilFrameEnds(Ref<DisplayObject> object) { leaving_.push_back(std::move(object)); }
    /// Lets go of what was removed or detached during the frame; the runtime calls it.
    void endFrame();

private:
    class Layer : public Group {
    public:
        using Group::hitsAt;
    };

    template <class Event>
    void deliverByHitTest(Event event);

    Ref<Layer> nativeLayer_ = std::make_shared<Layer>();
    Weak<DisplayObject> focus_;
    std::map<TouchId, Weak<DisplayObject>> focusById_;
    std::vector<Ref<DisplayObject>> leaving_;
};

/// The current runtime's stage.
Stage& stage();

}  // namespace engine
