#pragma once

#include <functional>
#include <optional>

#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Captures the screen into a file on Windows Phone, where the native side does that and may need several frames.
class WPDisplayWrapper : public Owner {
public:
    WPDisplayWrapper() { start(); }

    /// Begins or ends the tries, one on each frame while a capture is under way.
    void start();
    void stop() { frameListener_.remove(); }

    /// Captures the whole screen into the file at that full path.
    void captureScreenToFile(std::string filename, std::function<void()> callback = {});
    /// Captures a region, in native pixels.
    void captureScreenRegionToFile(std::string filename, const Bounds& region, std::function<void()> callback = {});

    /// Captures what the object covers or, without one, the whole screen.
    void save(const DisplayObject* object, const FileRef& file);
    /// Whether the last `save` has finished.
    bool isFileAvailable() const { return isFileAvailable_; }
    /// Calls back once, when the file is available.
    void waitForFile(std::function<void()> callback);

    /// The engine's picture of that region, placed over it; null when it is off the screen.
    Ref<DisplayObject> captureBounds(const Bounds& bounds, bool saveToAlbum = false) const;

private:
    struct Capture {
        std::string filename;
        Bounds region;
        std::function<void()> callback;
    };

    void tryCapture();
    void tellWaiter();

    Listener frameListener_;
    std::optional<Capture> capture_;
    bool isFileAvailable_ = false;
    std::function<void()> waiter_;
};

}  // namespace qb
