#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

/// What a source was last made into.
struct Record {
    std::string digest;  ///< Empty while the outputs cannot be trusted.
    std::vector<std::string> outputs;

    bool operator==(const Record&) const = default;
};

/// The packer's memory between runs, by source path. It lives in the resources folder and goes when that does.
using Manifest = std::map<std::string, Record>;

/// A missing or damaged manifest reads as empty, which rebuilds everything.
Manifest loadManifest(const std::filesystem::path& resources);
void saveManifest(const Manifest& manifest, const std::filesystem::path& resources);

}  // namespace packer
