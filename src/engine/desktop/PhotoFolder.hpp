#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The user's pictures folder as the XDG user directories name it, else "Pictures" at home; empty without a home.
std::filesystem::path userPicturesFolder();

/// Copies `picture` into `folder`, which is made when missing, under the first free name of "photo.jpg",
/// "photo 2.jpg" and so on. Gives the copy's path, or nothing on failure.
std::optional<std::filesystem::path> addToPhotoFolder(const std::filesystem::path& picture,
                                                      const std::filesystem::path& folder);

}  // namespace engine
