#pragma once

#include <string>

#include "engine/files/Directory.hpp"

namespace engine {

/// Names a file in one of the three directories.
struct FileRef {
    std::string filename;
    Directory baseDir = Directory::temporary;

    bool operator==(const FileRef&) const = default;
};

}  // namespace engine
