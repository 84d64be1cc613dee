/*
 * Builds a timed emitter from a JSON particle file, with the caller's texture and colours laid
 * over the file's. An unreadable file is reported and gives an emitter with default parameters,
 * while a readable one without the expected keys fails the check.
 */
#include "qbkitlibrary/particles/QBParticleLoader.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {
namespace {

// Components that are not given keep their value: {1, 0.5} changes red and green only, and entries
// past the fourth are ignored.
void replaceComponents(Color& color, const std::vector<double>& components) {
    const std::array targets{&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < std::min(targets.size(), components.size()); ++i) *targets[i] = components[i];
}

}  // namespace

Ref<TimedEmitter> QBParticleLoader::newEmitter(const Config& config) {
    const Json file = QBTableToFile::read({config.filePath, config.baseDir});
    // Without its file an effect is missing, and the scene that shows it plays on.
    if (file.is_null()) {
        sendErrorHit(fmt::format("QBParticleLoader: newEmitter - cannot read '{}'; it emits nothing", config.filePath));
        return make<TimedEmitter>(EmitterParams{});
    }
    expect(file.contains("configName") && file.contains("duration"),
           "ERROR : QBParticleLoader : newEmitter - {} is no particle file", config.filePath);

    EmitterParams params = EmitterParams::fromJson(file);
    // The path is a plain prefix, so it has to bring its own closing separator.
    params.textureFileName = config.assetsPath + config.textureFileName.value_or(params.textureFileName);
    replaceComponents(params.startColor.mean, config.startColor);
    replaceComponents(params.finishColor.mean, config.finishColor);
    return make<TimedEmitter>(std::move(params));
}

}  // namespace qb
