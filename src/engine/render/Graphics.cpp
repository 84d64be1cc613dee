/*
 * Passes requests on to the running renderer and texture store, and turns captured bitmaps into
 * files: an object's in the background, the screen's before the call returns.
 */
#include "engine/render/Graphics.hpp"

#include "engine/Runtime.hpp"
#include "engine/files/BackgroundWrites.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

bool saveImage(const DisplayObject& object, std::string_view name, Directory directory) {
    const auto path = directory == Directory::resources ? std::nullopt : files().pathFor(name, directory);
    // Without a path nothing is captured, so a resource name fails before any drawing.
    auto bitmap = path ? require<Renderer>().capture(object) : std::nullopt;
    if (!bitmap) return false;
    // The pixels are already taken, so later changes to the object do not reach the file.
    require<BackgroundWrites>().start(
        *path, [bitmap = std::move(*bitmap), path]() mutable { return writeBitmap(std::move(bitmap), *path); });
    return true;
}

bool saveScreenshot(const std::filesystem::path& path) {
    return writeBitmap(require<Renderer>().captureScreen(), path);
}

DrawMode drawMode() { return require<Renderer>().drawMode(); }

void setDrawMode(DrawMode mode) { require<Renderer>().setDrawMode(mode); }

std::size_t textureMemoryUsed() { return require<Textures>().bytes(); }

}  // namespace engine
