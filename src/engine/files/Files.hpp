#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Directory.hpp"

namespace engine {

enum class FileOperation { open, read, write, sync, close, rename, remove };

/// Why a file operation failed.
struct FileError {
    int code = -1;  ///< The system's error number.
    std::string reason = "Unk";
    FileOperation operation = FileOperation::open;  ///< The system call that failed.
    /// For a rename: the file was moved all the same, and only putting its folder on the disk failed afterwards.
    bool isRenamed = false;

    /// Whether the file simply is not there.
    bool isNotFound() const;
    /// Whether the disk, or the user's share of it, has no room left.
    bool isNoRoom() const;
    /// Whether writing there is not allowed: by the rights of the file or of its folder, or on a read-only disk.
    bool isNotAllowed() const;
};

/// What was read, or why nothing was.
struct FileContent {
    std::string bytes;
    std::optional<FileError> error;

    explicit operator bool() const { return !error; }
};

/// The files of the three directories. A name may hold folders ("a/b.json") but never leads outside its directory,
/// and the resources cannot be changed. Operations that change a file answer with their error, or with nothing.
class Files {
public:
    using Operation = FileOperation;
    enum class Access { usual, ownerOnly };

    /// The full path of a file; nothing for a name that leads outside, or for a resource that does not exist.
    std::optional<std::filesystem::path> pathFor(std::string_view name, Directory directory) const;
    bool exists(std::string_view name, Directory directory) const;
    /// Whether the file opens for reading; it is closed again at once.
    bool opens(std::string_view name, Directory directory) const;
    /// The names in a folder of the directory ("" for the directory itself), in byte order.
    std::vector<std::string> list(std::string_view folder, Directory directory) const;

    FileContent read(std::string_view name, Directory directory) const;
    /// Creates or empties the file, with its folders, and returns once the bytes are on the disk.
    [[nodiscard]] std::optional<FileError> write(std::string_view name, Directory directory, std::string_view bytes,
                                                 Access access = Access::usual) const;
    /// Adds to the end of the file without waiting for the disk.
    [[nodiscard]] std::optional<FileError> append(std::string_view name, Directory directory,
                                                  std::string_view bytes) const;
    /// Moves a file over another in one step, and returns once the folder is on the disk. The move is what counts: an
    /// error that comes after it says `isRenamed`.
    [[nodiscard]] std::optional<FileError> rename(std::string_view from, std::string_view to,
                                                  Directory directory) const;
    /// Writes a side file and renames it, so that after a failure or a crash the file is the old one or the new one.
    /// An error that says `isRenamed` leaves the new one.
    [[nodiscard]] std::optional<FileError> replace(std::string_view name, Directory directory, std::string_view bytes,
                                                   Access access = Access::usual) const;
    std::optional<FileError> remove(std::string_view name, Directory directory) const;

    /// Asked before each system call; an error number other than 0 fails that call. Tests fail each in turn with it.
    std::function<int(Operation, const std::filesystem::path&)> injectFault;
};

/// The current runtime's files.
Files& files();

}  // namespace engine
