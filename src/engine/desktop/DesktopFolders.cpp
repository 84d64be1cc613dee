/*
 * Settles where an application writes and where it reads its resources. A given data folder takes
 * everything beneath it; otherwise the XDG variables decide, with folders under HOME to fall back
 * on. Documents and temporary files get their folders made and tested at once, so that a refusal
 * comes before anything is saved.
 */
#include "engine/desktop/DesktopFolders.hpp"

#include <cerrno>
#include <cstdlib>

#include <unistd.h>

#include "engine/base/Error.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path xdgFolder(const char* variable, const char* underHome) {
    // The XDG rules say to ignore a path that is not absolute.
    if (const char* given = std::getenv(variable); given != nullptr && *given == '/') return given;
    const char* home = std::getenv("HOME");
    // HOME matters only once the variable itself is unset or relative, and it must be absolute
    // too.
    expect(home != nullptr && *home == '/', "neither {} nor HOME is set; name a folder with --data-dir", variable);
    return fs::path(home) / underHome;
}

void makeWritableFolder(const fs::path& folder, bool isPrivate) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && isPrivate) fs::permissions(folder, fs::perms::owner_all, error);
    // Making a folder that already exists is no error, so the right to write is tested apart.
    // Adding a file to a folder takes both write and search permission.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    expect(!error, "cannot write to the folder {}: {}", folder.string(), error.message());
}

}  // namespace

DesktopFolders DesktopFolders::prepare(const std::string& application, const std::optional<fs::path>& dataDir) {
    DesktopFolders folders;
    if (dataDir) {
        // An absolute `dataDir` replaces the current path in this join; a relative one is fixed to
        // it.
        const fs::path root = fs::current_path() / *dataDir;
        folders = {root / "documents", root / "temporary", root / "photos"};
    } else {
        folders.documents = xdgFolder("XDG_DATA_HOME", ".local/share") / application;
        folders.temporary = xdgFolder("XDG_CACHE_HOME", ".cache") / application;
    }
    makeWritableFolder(folders.documents, false);
    makeWritableFolder(folders.temporary, true);
    return folders;
}

fs::path findResources(const std::string& application, const fs::path& program) {
    std::error_code meansAbsent;
    // Links are resolved first, then the file name and its folder are dropped: /opt/game/bin/game
    // gives /opt/game.
    const fs::path prefix = fs::canonical(program, meansAbsent).parent_path().parent_path();
    fs::path built = prefix / "assets";
    fs::path installed = prefix / "share" / application;
    // The engine's own fonts tell its resources from any other folder of that name.
    const auto holdsResources = [&](const fs::path& folder) { return fs::is_directory(folder / "Fonts", meansAbsent); };
    if (holdsResources(built)) return built;
    expect(holdsResources(installed), "cannot find the pictures and sounds in {} or {}", built.string(),
           installed.string());
    return installed;
}

}  // namespace engine
