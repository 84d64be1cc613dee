#pragma once

#include <filesystem>
#include <memory>

#include <SDL_surface.h>

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// An owned SDL surface. For this folder's sources only.
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// A picture file as SDL_image decodes it, in the file's own pixel format; null if it cannot be read. Safe on any
/// thread.
SdlSurface readSurface(const std::filesystem::path& path);

}  // namespace engine
