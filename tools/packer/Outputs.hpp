#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/Bitmap.hpp"
#include "packer/Source.hpp"

namespace packer {

/// The files that `source` becomes, relative to the resources folder.
std::vector<std::string> outputsOf(const Source& source);

/// Renders each picture at its largest scale, from which the smaller ones are averaged. Throws `Error`.
std::vector<Bitmap> renderPictures(const Source& source, std::size_t jobs);

/// Writes every file of `outputsOf(source)` under `resources`. Throws `Error`.
void writeOutputs(const Source& source, const std::vector<Bitmap>& rendered, const std::filesystem::path& resources);

}  // namespace packer
