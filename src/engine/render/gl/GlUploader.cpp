#include "engine/render/gl/GlUploader.hpp"

#include <string_view>

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/render/gl/GlImage.hpp"
#include "engine/render/gl/GlTexture.hpp"

namespace engine {
namespace {

/// A context of its own beside the current one, which stays current; none if textures cannot be handed from it.
SDL_GLContext makeContextBeside(SDL_Window* surface) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (window == nullptr || current == nullptr || !GlImage::canBeHandedOver()) return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(surface != nullptr ? surface : window);
    SDL_GL_MakeCurrent(window, current);
    return context;
}

/// A surface for the uploader's context where the driver cannot make a context current without one, as SDL's
/// offscreen driver cannot; elsewhere none is needed.
SDL_Window* surfaceIfNeeded() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "offscreen") return nullptr;
    return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

GlUploader::GlUploader(std::weak_ptr<void> context)
    : windowContext_(std::move(context)),
      surface_(surfaceIfNeeded()),
      context_(makeContextBeside(static_cast<SDL_Window*>(surface_))) {
    if (context_ == nullptr) return;
    std::promise<bool> started;
    auto hasStarted = started.get_future();
    thread_ = std::thread([this, started = std::move(started)]() mutable { run(started); });
    isWorking_ = hasStarted.get();
}

GlUploader::~GlUploader() {
    {
        const std::scoped_lock lock(mutex_);
        isEnding_ = true;
    }
    hasWork_.notify_one();
    if (thread_.joinable()) thread_.join();
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (surface_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(surface_));
}

std::future<std::shared_ptr<GlImage>> GlUploader::upload(Bitmap bitmap) {
    Job job{.bitmap = std::move(bitmap)};
    auto image = job.image.get_future();
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    hasWork_.notify_one();
    return image;
}

void GlUploader::run(std::promise<bool>& started) {
    // A driver may say yes and make nothing current, which leaves GL without a version.
    const bool isCurrent =
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(surface_), static_cast<SDL_GLContext>(context_)) == 0 &&
        glGetString(GL_VERSION) != nullptr;
    started.set_value(isCurrent);
    if (!isCurrent) return;
    const auto isCurrentHere = std::make_shared<char>();
    for (;;) {
        std::unique_lock lock(mutex_);
        hasWork_.wait(lock, [this] { return isEnding_ || !jobs_.empty(); });
        if (jobs_.empty()) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();

        const GlTexture texture(job.bitmap, isCurrentHere);
        auto image = std::make_shared<GlImage>(texture, windowContext_);
        // The window's context may draw with it only once the card has all of it.
        glFinish();
        job.image.set_value(std::move(image));
    }
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

}  // namespace engine
