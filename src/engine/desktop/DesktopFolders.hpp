#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Where an application keeps its files on the desktop.
struct DesktopFolders {
    std::filesystem::path documents;
    std::filesystem::path temporary;
    std::optional<std::filesystem::path> photos;  ///< Only when they are not to go among the user's pictures.

    /// Makes the folders: all under `dataDir` if that is given, else in the XDG data and cache folders.
    /// Throws an `Error` if one cannot be written to.
    static DesktopFolders prepare(const std::string& application, const std::optional<std::filesystem::path>& dataDir);
};

/// The resources of a program, built ("../assets") or installed ("../share/<application>"). Throws an `Error` if there
/// are none.
std::filesystem::path findResources(const std::string& application,
                                    const std::filesystem::path& program = "/proc/self/exe");

}  // namespace engine
