/*
 * Gives each test its own temporary folder, with art to write into and an output folder to pack
 * to, and deletes it all afterwards.
 */
#pragma once

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "packer/Packer.hpp"

namespace packer {

/// An art folder and a resources folder that last for one test.
class PackerFixture : public testing::Test {
public:
    PackerFixture() = default;
    ~PackerFixture() override { std::filesystem::remove_all(folder); }
    PackerFixture(const PackerFixture&) = delete;
    PackerFixture& operator=(const PackerFixture&) = delete;

protected:
    void writeArt(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((art / path).parent_path());
        std::ofstream(art / path) << text;
    }

    Report packArt() const { return pack({.art = art, .out = out, .jobs = 2}); }

private:
    // mkdtemp overwrites the X's in this string, so it must be mutable and declared before
    // `folder`, whose initialiser uses it.
    std::string pattern_ = std::filesystem::temp_directory_path() / "packer-XXXXXX";

protected:
    const std::filesystem::path folder = mkdtemp(pattern_.data());
    const std::filesystem::path art = folder / "art";
    const std::filesystem::path out = folder / "out";
};

}  // namespace packer
