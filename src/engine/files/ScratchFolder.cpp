/*
 * Ties a folder on the disk to the lifetime of one object.
 */
#include "engine/files/ScratchFolder.hpp"

#include <cstdlib>

#include "engine/base/Error.hpp"

namespace engine {

ScratchFolder::ScratchFolder() {
    // `mkdtemp` writes the name it chose over the six X's, so `path_` is taken from `name` only
    // afterwards.
    std::string name = std::filesystem::temp_directory_path() / "mellotop-XXXXXX";
    expect(::mkdtemp(name.data()), "cannot create the folder {}", name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code leftBehind;
    std::filesystem::remove_all(path_, leftBehind);
}

}  // namespace engine
