#pragma once

#include <memory>

#include "engine/base/Geometry.hpp"

namespace engine {

class Texture;

/// A picture file that has been found, and its size in points. Without a texture it stands for one that was not.
struct Picture {
    std::shared_ptr<Texture> texture;
    Size size;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
