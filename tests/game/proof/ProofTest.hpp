#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "Cook.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// A number from the environment, by which a short run becomes a long one.
inline int numberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// A fresh install of the game as it is shipped.
class ProofTest : public testing::Test {
protected:
    engine::ScratchFolder data_;
    replay::PlayerOptions options_{.resourcesFolder = engine::findResources(
                                       "mellotop", std::filesystem::canonical("/proc/self/exe").parent_path()),
                                   .dataFolders = engine::DesktopFolders::prepare("mellotop", data_.path()),
                                   .shotsFolder = testing::TempDir()};
};

}  // namespace mellotop
