#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The file of the bold face of the system's default sans-serif font, where the system names one.
std::optional<std::filesystem::path> boldSystemFontFile();

}  // namespace engine
