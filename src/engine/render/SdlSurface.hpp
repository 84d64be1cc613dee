#pragma once

#include <memory>

#include <SDL_surface.h>

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// An owned SDL surface. For this folder's sources only.
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace engine
