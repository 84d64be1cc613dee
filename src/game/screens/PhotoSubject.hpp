#pragma once

#include "game/config/Constants.hpp"

namespace mellotop {

/// What a group also derives from if it has something to hide from the camera of the photo overlay.
class PhotoSubject {
public:
    /// Called before the picture is taken. What is put into `background` lies behind the subject, in the picture only.
    virtual void onEntryPhotoScreen(Group& /*background*/) {}
    /// Called when the overlay closes.
    virtual void onExitPhotoScreen() {}

protected:
    ~PhotoSubject() = default;
};

}  // namespace mellotop
