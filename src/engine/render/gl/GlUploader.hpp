#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/render/Bitmap.hpp"
#include "engine/render/gl/GlImage.hpp"

namespace engine {

/// Uploads bitmaps on a thread of its own, in a second context that shares nothing with the window's, so that the
/// window's frames go on while a large picture crosses to the card: a driver may hold every context that shares a
/// texture while it is made. The pixels come back as an image that the window's context can take, and once nothing
/// holds the image any more, their memory goes back on this thread too. Made while the window's context is current.
class GlUploader {
public:
    /// `context` is the token of the window's context, which draws with what it uploads; see `GlTexture`.
    explicit GlUploader(std::weak_ptr<void> context);
    /// Finishes the uploads under way.
    ~GlUploader();
    GlUploader(const GlUploader&) = delete;
    GlUploader& operator=(const GlUploader&) = delete;

    /// Whether the driver gave it a context of its own and can hand textures over; if not, it uploads nothing.
    bool isWorking() const { return isWorking_; }

    /// Starts uploading a bitmap, whose pixels the window's context may take once the future is ready.
    std::future<std::shared_ptr<const GlImage>> upload(Bitmap bitmap);

private:
    struct Job {
        Bitmap bitmap;
        std::promise<std::shared_ptr<const GlImage>> image;
    };
    struct Work;  // What the thread is to do: uploads, and images that nothing holds.

    void run(std::promise<bool>& started);
    /// An image that, once nothing holds it, is deleted on the uploader's thread, or here if the uploader is gone.
    std::shared_ptr<const GlImage> handOut(std::unique_ptr<const GlImage> image) const;

    std::weak_ptr<void> windowContext_;
    std::shared_ptr<const GlImage::Driver> driver_;  // Of the window's that is open now; none if it cannot hand over.
    void* surface_;                                  // Its own, or none.
    void* context_;
    bool isWorking_ = false;
    std::shared_ptr<Work> work_;
    std::thread thread_;
};

}  // namespace engine
