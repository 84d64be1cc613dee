#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/files/Directory.hpp"
#include "engine/render/DrawMode.hpp"

// What a program may ask of the renderer.
namespace engine {

class DisplayObject;

/// Saves an object as it lies on the screen, clipped to that, as a JPEG (".jpg") or a PNG. The file is written in the
/// background, and whatever asks `files()` for it meanwhile waits; if writing fails, there is no such file.
/// Returns false when no part of the object is on the screen or the name cannot be written to.
bool saveImage(const DisplayObject& object, std::string_view name, Directory directory = Directory::temporary);

/// Writes what the screen shows to a PNG file now, and says whether that worked.
bool saveScreenshot(const std::filesystem::path& path);

DrawMode drawMode();
void setDrawMode(DrawMode mode);

/// The memory of all live textures, in bytes.
std::size_t textureMemoryUsed();

}  // namespace engine
