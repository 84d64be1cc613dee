#include "engine/render/gl/GlUploader.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/render/gl/GlImage.hpp"
#include "engine/render/gl/GlTexture.hpp"

namespace engine {
namespace {

/// A context of its own beside the current one, which stays current.
SDL_GLContext makeContextBeside(SDL_Window* surface) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (window == nullptr || current == nullptr) return nullptr;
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

struct GlUploader::Work {
    std::mutex mutex;
    std::condition_variable hasCome;
    std::deque<Job> jobs;
    std::vector<std::unique_ptr<const GlImage>> unheld;
    bool isEnding = false;
};

GlUploader::GlUploader(std::weak_ptr<void> context)
    : windowContext_(std::move(context)),
      driver_(GlImage::findDriver()),
      surface_(driver_ ? surfaceIfNeeded() : nullptr),
      context_(driver_ ? makeContextBeside(static_cast<SDL_Window*>(surface_)) : nullptr),
      work_(std::make_shared<Work>()) {
    if (context_ == nullptr) return;
    std::promise<bool> started;
    auto hasStarted = started.get_future();
    thread_ = std::thread([this, started = std::move(started)]() mutable { run(started); });
    isWorking_ = hasStarted.get();
}

GlUploader::~GlUploader() {
    {
        const std::scoped_lock lock(work_->mutex);
        work_->isEnding = true;
    }
    work_->hasCome.notify_one();
    if (thread_.joinable()) thread_.join();
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (surface_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(surface_));
}

std::future<std::shared_ptr<const GlImage>> GlUploader::upload(Bitmap bitmap) {
    Job job{.bitmap = std::move(bitmap)};
    auto image = job.image.get_future();
    {
        const std::scoped_lock lock(work_->mutex);
        work_->jobs.push_back(std::move(job));
    }
    work_->hasCome.notify_one();
    return image;
}

std::shared_ptr<const GlImage> GlUploader::handOut(std::unique_ptr<const GlImage> image) const {
    // Giving back a large picture's memory takes the kernel a while, which the window's frames need not wait for.
    return {image.release(), [work = std::weak_ptr(work_)](const GlImage* unheld) {
                std::unique_ptr<const GlImage> owned(unheld);
                const auto alive = work.lock();
                if (!alive) return;
                {
                    const std::scoped_lock lock(alive->mutex);
                    alive->unheld.push_back(std::move(owned));
                }
                alive->hasCome.notify_one();
            }};
}

void GlUploader::run(std::promise<bool>& started) {
    // A driver may say yes and make nothing current, which leaves GL without a version.
    const bool isCurrent =
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(surface_), static_cast<SDL_GLContext>(context_)) == 0 &&
        glGetString(GL_VERSION) != nullptr;
    started.set_value(isCurrent);
    if (!isCurrent) return;
    const auto isCurrentHere = std::make_shared<char>();
    Work& work = *work_;
    for (;;) {
        std::unique_lock lock(work.mutex);
        work.hasCome.wait(lock, [&] { return work.isEnding || !work.jobs.empty() || !work.unheld.empty(); });
        auto unheld = std::exchange(work.unheld, {});
        std::optional<Job> job;
        if (!work.jobs.empty()) {
            job = std::move(work.jobs.front());
            work.jobs.pop_front();
        }
        const bool isEnding = work.isEnding;
        lock.unlock();
        unheld.clear();
        if (!job) {
            if (isEnding) break;
            continue;
        }

        const GlTexture texture(job->bitmap, isCurrentHere);
        auto image = handOut(std::make_unique<const GlImage>(driver_, texture, windowContext_));
        // The window's context may draw with it only once the card has all of it.
        glFinish();
        job->image.set_value(std::move(image));
    }
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

}  // namespace engine
