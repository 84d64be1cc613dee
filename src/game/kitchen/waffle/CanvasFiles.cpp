/*
 * Repaints a canvas from a picture in the temporary directory, and runs a callback on the resume
 * event, where such a repaint is needed.
 */
#include "game/kitchen/waffle/CanvasFiles.hpp"

#include "engine/display/Image.hpp"
#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"

namespace mellotop {

bool restoreCanvas(Canvas& canvas, const std::string& file, Point at) {
    // Clearing comes before the file is looked for, so a failed restore leaves an empty canvas and
    // not the old content.
    canvas.clear();
    const auto picture = files().exists(file, Directory::temporary) ? newImage(file, Directory::temporary) : nullptr;
    if (!picture) return false;
    picture->setScale(fitProportion(screen().screenWidth, screen().screenHeight, picture->width(), picture->height()));
    picture->setPosition(at);
    canvas.insert(picture);
    canvas.paint();
    return true;
}

Listener whenResumed(const Owner& owner, std::function<void()> callback) {
    return runtime().addEventListener<SystemEvent>(owner, [callback = std::move(callback)](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationResume) callback();
    });
}

}  // namespace mellotop
