/*
 * Captures the screen in two ways. A capture to a file is a pending request that the frame
 * listener offers to the native side on each frame until it reports success; then the request's
 * callback runs, and for `save` that also releases whoever waits for the file. `captureBounds`
 * instead makes a picture at once through the engine. Requests make progress only after `start`.
 */
#include "qbkitlibrary/bridges/WPDisplayWrapper.hpp"

#include "engine/display/Capture.hpp"
#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "engine/render/Graphics.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

namespace {

void setBackgroundRendering(bool enable) {
    dispatchWPEvent("WP8-Display.SetBackgroundRendering", {{"enable", enable}});
}

// Moves the origin to the screen's corner, then scales both axes by the ratio of the heights. With
// 960 pixels for a screen height of 480 and a top of -20, a y of 30 becomes (30 + 20) * 2 = 100.
Bounds inNativePixels(const Bounds& content) {
    const double scale = viewport().pixels.height / screen().screenHeight;
    return {(content.xMin - screen().screenLeft) * scale, (content.yMin - screen().screenTop) * scale,
            (content.xMax - screen().screenLeft) * scale, (content.yMax - screen().screenTop) * scale};
}

}  // namespace

void WPDisplayWrapper::start() {
    // Starting twice would otherwise leave two listeners, and two attempts in each frame.
    stop();
    frameListener_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { tryCapture(); });
}

void WPDisplayWrapper::captureScreenToFile(std::string filename, std::function<void()> callback) {
    captureScreenRegionToFile(std::move(filename), {}, std::move(callback));
}

void WPDisplayWrapper::captureScreenRegionToFile(std::string filename, const Bounds& region,
                                                 std::function<void()> callback) {
    setBackgroundRendering(false);
    // There is room for one request: a new one replaces a pending one, whose callback is then
    // dropped.
    capture_ = {std::move(filename), region, std::move(callback)};
}

void WPDisplayWrapper::save(const DisplayObject* object, const FileRef& file) {
    // Cleared before the path is checked, so that a waiter is not released by an earlier file,
    // even when this call gives up.
    isFileAvailable_ = false;
    const auto path = files().pathFor(file.filename, file.baseDir);
    if (file.filename.empty() || !path) return;
    captureScreenRegionToFile(*path, object ? inNativePixels(object->contentBounds()) : Bounds(), [this] {
        isFileAvailable_ = true;
        tellWaiter();
    });
}

// The wait may begin before or after the file is ready; in the second case the callback runs at
// once, inside this call.
void WPDisplayWrapper::waitForFile(std::function<void()> callback) {
    waiter_ = std::move(callback);
    if (isFileAvailable_) tellWaiter();
}

Ref<DisplayObject> WPDisplayWrapper::captureBounds(const Bounds& bounds, bool saveToAlbum) const {
    const auto picture = engine::captureBounds(bounds);
    if (!picture) return nullptr;
    // With the anchor at the top left, the position below puts the picture exactly over the
    // captured area.
    picture->anchorX = picture->anchorY = 0;
    picture->setPosition({bounds.xMin, bounds.yMin});
    const FileRef photo{"capture.png", Directory::temporary};
    // The album takes a file, so the picture is first written to the temporary directory. If that
    // fails, the album step is skipped and the picture is still returned.
    if (saveToAlbum && saveImage(*picture, photo.filename, photo.baseDir)) native().saveToPhotoLibrary(photo);
    return picture;
}

void WPDisplayWrapper::tryCapture() {
    if (!capture_) return;
    const auto [xMin, yMin, xMax, yMax] = capture_->region;
    const Json isDone = dispatchWPEvent(
        "WP8-Display.TryCaptureScreen",
        {{"filename", capture_->filename}, {"xMin", xMin}, {"xMax", xMax}, {"yMin", yMin}, {"yMax", yMax}});
    // Any reply but true keeps the request for the next frame.
    if (isDone != true) return;
    // The request is cleared and background rendering restored before the callback runs, so a
    // callback that asks for another capture has its request kept and rendering switched off
    // again.
    const auto callback = std::exchange(capture_, std::nullopt)->callback;
    setBackgroundRendering(true);
    if (callback) callback();
}

void WPDisplayWrapper::tellWaiter() {
    // Emptied before the call, so each waiter runs once and may register another from within.
    if (const auto waiter = std::exchange(waiter_, {})) waiter();
}

}  // namespace qb
