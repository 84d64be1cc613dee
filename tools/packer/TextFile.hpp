#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "packer/Error.hpp"

namespace packer {

/// Replaces the file's content with `text` and a line break. Throws `Error`.
inline void writeTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text << '\n';
    file.close();
    if (!file) throw Error("cannot write {}", path.string());
}

}  // namespace packer
