/*
 * Dotted paths are cut at the last dot into folder and name, and the name at its first dash into
 * base name and version. Relative paths are resolved with the same folder cut, applied once to
 * leave the origin's own name and once more for each step up.
 */
#include "qbkitlibrary/core/modules/ModulePath.hpp"

namespace qb {
namespace {

/// Everything up to and including the last dot.
std::string_view folderOf(std::string_view path) {
    const auto dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : path.substr(0, dot + 1);
}

// The trailing dot goes first, otherwise a folder would be returned unchanged: "a.b." gives "a.".
std::string_view dropLastComponent(std::string_view path) {
    if (path.ends_with('.')) path.remove_suffix(1);
    return folderOf(path);
}

}  // namespace

ModulePath ModulePath::split(std::string_view path) {
    const auto folder = folderOf(path);
    const auto name = path.substr(folder.size());
    // Searching from the second character keeps a leading dash in the base name. Later dashes stay
    // in the version, so "Foo-r2-b" has version "r2-b".
    const auto dash = name.find('-', 1);
    return {.folder = std::string(folder),
            .baseName = std::string(name.substr(0, dash)),
            .version = dash == std::string_view::npos ? "" : std::string(name.substr(dash + 1))};
}

std::string relativePath(std::string path, std::string_view origin) {
    constexpr std::string_view kUp = "../";
    origin = dropLastComponent(origin);
    // For "../Bar" and origin "a.b.Foo", the origin is first "a.b.", then "a.", giving "a.Bar".
    // Steps beyond the top leave the origin empty.
    for (auto up = path.find(kUp); up != std::string::npos; up = path.find(kUp, up)) {
        path.erase(up, kUp.size());
        origin = dropLastComponent(origin);
    }
    return std::string(origin) + path;
}

}  // namespace qb
