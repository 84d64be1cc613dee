/*
 * Stores the manifest as a JSON object in the resources folder, with source paths as its keys.
 */
#include "packer/Manifest.hpp"

#include <nlohmann/json.hpp>

#include "packer/TextFile.hpp"

namespace packer {
namespace {

constexpr const char* fileName = ".packed.json";

}  // namespace

// Has to stand in the namespace of `Record`, where the JSON library looks for its conversions. A
// record that lacks either field throws, and the manifest then reads as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, digest, outputs)

Manifest loadManifest(const std::filesystem::path& resources) {
    try {
        return nlohmann::json::parse(std::ifstream(resources / fileName)).get<Manifest>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void saveManifest(const Manifest& manifest, const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    writeTextFile(resources / fileName, nlohmann::json(manifest).dump(1));
}

}  // namespace packer
