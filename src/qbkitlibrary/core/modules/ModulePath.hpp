#pragma once

#include <string>
#include <string_view>

namespace qb {

/// A dotted module path taken apart: "a.b.Foo-r2" is the folder "a.b.", the base name "Foo" and the version "r2".
struct ModulePath {
    std::string folder;
    std::string baseName;
    std::string version;

    /// Takes a path apart; the folder and the version may come out empty.
    static ModulePath split(std::string_view path);

    /// The folder and the base name.
    std::string unversioned() const { return folder + baseName; }
    /// The base name, with "-" and the version when there is one.
    std::string versionedName() const { return version.empty() ? baseName : baseName + "-" + version; }
};

/// The path of a companion of the module `origin`; every "../" in `path` goes one folder up.
std::string relativePath(std::string path, std::string_view origin);

}  // namespace qb
