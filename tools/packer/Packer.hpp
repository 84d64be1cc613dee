#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct Options {
    std::filesystem::path art{};
    std::filesystem::path out{};
    std::size_t jobs = 1;
    std::string only{};               ///< Leaves alone every source whose path lacks this text.
    std::filesystem::path contact{};  ///< Where contact sheets go. Asking for them rebuilds the chosen sources.
};

struct Report {
    std::vector<std::string> built;  ///< Source paths, relative to the art folder.
    std::size_t upToDate = 0;
    std::vector<std::string> errors;  ///< One for each faulty source, which does not stop the others.
};

/// Brings the resources folder up to date with the art, and removes what it once made and no longer would.
Report pack(const Options& options);

}  // namespace packer
