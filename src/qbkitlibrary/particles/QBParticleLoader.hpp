#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/Directory.hpp"
#include "qbkitlibrary/particles/TimedEmitter.hpp"

/// Makes the engine's own emitters from particle files.
namespace qb::QBParticleLoader {

struct Config {
    std::string filePath;
    Directory baseDir = Directory::resources;
    std::string assetsPath = "assets/Particles/";  ///< Where the textures lie.
    std::optional<std::string> textureFileName;    ///< In place of the file's own.
    /// Red, green, blue and alpha, or only the first of them, in place of the file's own.
    std::vector<double> startColor;
    std::vector<double> finishColor;
};

/// An emitter on top of the stage that is already emitting. A file that is missing or no JSON gives one that emits
/// nothing, and is reported as an error hit; a file that describes no emitter is an `Error`.
Ref<TimedEmitter> newEmitter(const Config& config);

}  // namespace qb::QBParticleLoader
