/*
 * Finds the user's pictures folder from the environment and the XDG settings file, and copies a
 * picture into a folder without overwriting what is there. The two functions share no state, and
 * the path that the first returns can serve as the folder of the second. Failures that the
 * filesystem reports come back as an empty optional.
 */
#include "engine/desktop/PhotoFolder.hpp"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all become an empty path, so nothing is resolved against
    // the working directory.
    return value && value[0] == '/' ? value : "";
}

/// The value of a line such as XDG_PICTURES_DIR="$HOME/Pictures".
std::string picturesEntry(const fs::path& userDirs) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    std::ifstream file(userDirs);
    std::string value;
    for (std::string line; std::getline(file, line);) {
        // A later matching line replaces an earlier one; a missing file leaves the value empty.
        if (line.starts_with(key)) std::istringstream(line.substr(key.size())) >> std::quoted(value);
    }
    return value;
}

}  // namespace

fs::path userPicturesFolder() {
    constexpr std::string_view homePrefix = "$HOME/";
    const auto home = absolutePathIn("HOME");
    const auto config = absolutePathIn("XDG_CONFIG_HOME");
    const auto entry = picturesEntry((config.empty() ? home / ".config" : config) / "user-dirs.dirs");
    if (entry.starts_with('/')) return entry;
    if (home.empty()) return {};
    // With a home of /home/a, "$HOME/Bilder" gives /home/a/Bilder, and an entry of another form
    // gives /home/a/Pictures.
    return home / (entry.starts_with(homePrefix) ? entry.substr(homePrefix.size()) : "Pictures");
}

std::optional<fs::path> addToPhotoFolder(const fs::path& picture, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(picture, error)) return std::nullopt;
    fs::create_directories(folder, error);
    if (error) return std::nullopt;

    for (int number = 1;; ++number) {
        const auto suffix = number == 1 ? "" : fmt::format(" {}", number);
        const auto copy = folder / (picture.stem().string() + suffix + picture.extension().string());
        // The link itself is looked at, so a dangling one counts as a taken name.
        if (fs::exists(fs::symlink_status(copy, error))) continue;
        if (fs::copy_file(picture, copy, error)) return copy;
        // The name was taken between the check and the copy, so the next number is tried.
        if (error == std::errc::file_exists) continue;
        fs::remove(copy, error);
        return std::nullopt;
    }
}

}  // namespace engine
