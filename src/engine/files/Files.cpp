/*
 * Turns a name and a directory into a path and runs POSIX calls on it. `locate` refuses names that
 * lead outside and waits for a background write to the path; `locateWritable` refuses the
 * resources as well. The path, or its absence, goes to a `FileCalls`, which skips its remaining
 * calls after the first error. So the methods of `Files` can list their steps without checks in
 * between and take the one error from `finish`.
 */
#include "engine/files/Files.hpp"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Runtime.hpp"
#include "engine/files/BackgroundWrites.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Operation = Files::Operation;

FileError fileError(int code, Operation operation = Operation::open) {
    return {code, std::generic_category().message(code), operation};
}

std::optional<fs::path> locate(std::string_view name, Directory directory) {
    constexpr std::string_view resourcesAlias = "assets/";
    if (directory == Directory::resources && name.starts_with(resourcesAlias))
        name.remove_prefix(resourcesAlias.size());

    const fs::path relative(name);
    // Whole path components are compared, so "a/../b" is refused although it would stay inside,
    // while "a..b" passes.
    const bool leadsOutside = relative.is_absolute() || std::ranges::find(relative, "..") != relative.end();
    // The system calls take C strings, which a null character would cut short, so the file opened
    // would not be the one that was checked.
    if (leadsOutside || name.find('\0') != std::string_view::npos) return std::nullopt;

    const RuntimeOptions& options = runtime().options();
    const std::string& root = directory == Directory::resources   ? options.resourcesFolder
                              : directory == Directory::documents ? options.documentsFolder
                                                                  : options.temporaryFolder;
    // An empty root would make the path relative to the working directory.
    if (root.empty()) return std::nullopt;
    if (auto* writes = findModule<BackgroundWrites>()) writes->await(root / relative);
    return root / relative;
}

std::optional<fs::path> locateWritable(std::string_view name, Directory directory) {
    return directory == Directory::resources ? std::nullopt : locate(name, directory);
}

/// A run of system calls on one path, which stops at its first failure.
class FileCalls {
public:
    FileCalls(const Files& files, const std::optional<fs::path>& path) : files_(files), path_(path.value_or("")) {
        // A refused name starts out with this error, so no system call is made for it.
        if (!path) error_ = fileError(EACCES);
    }
    FileCalls(const FileCalls&) = delete;
    FileCalls& operator=(const FileCalls&) = delete;
    ~FileCalls() {
        // After an earlier error `run` skips the close in `finish`, so the descriptor is still
        // open here and is closed without a report.
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    // Asks for an injected fault once, then repeats the call for as long as a signal interrupts
    // it. An injected EINTR therefore ends in the real call. The result is -1 on failure, with the
    // reason kept in `error_`.
    template <class Call>
    ssize_t run(Operation operation, Call call) {
        if (error_) return -1;
        int code = files_.injectFault ? files_.injectFault(operation, path_) : 0;
        while (code == 0 || code == EINTR) {
            if (const ssize_t result = call(); result >= 0) return result;
            code = errno;
        }
        error_ = fileError(code, operation);
        return -1;
    }

    void open(int flags, mode_t mode = 0666) {
        std::error_code reportedByOpen;
        // The error is dropped because a folder that could not be made shows up as the failure of
        // the open that follows.
        if ((flags & O_CREAT) != 0 && !error_) fs::create_directories(path_.parent_path(), reportedByOpen);
        run(Operation::open, [&] { return descriptor_ = ::open(path_.c_str(), flags | O_CLOEXEC, mode); });
    }

    // The mode given to `open` counts only for a file it creates; one that already exists keeps
    // its rights until they are changed here.
    void keepToOwner() {
        run(Operation::open, [&] { return ::fchmod(descriptor_, 0600); });
    }

    std::string readAll() {
        std::string bytes;
        std::array<char, 65536> chunk{};
        const auto readChunk = [&] { return ::read(descriptor_, chunk.data(), chunk.size()); };
        // A count of 0 is the end of the file and -1 an error. A file of 70000 bytes may come as
        // 65536, then 4464, then 0.
        for (ssize_t count = 0; (count = run(Operation::read, readChunk)) > 0;) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        // What was read before a failure is dropped, so that part of a file cannot pass for the
        // whole.
        return error_ ? std::string() : bytes;
    }

    void writeAll(std::string_view bytes) {
        while (!bytes.empty() && !error_) {
            const ssize_t count =
                run(Operation::write, [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
            // The system may take fewer bytes than it is offered: if it takes 4 of 10, the next
            // round offers the other 6.
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void sync() {
        run(Operation::sync, [&] { return ::fsync(descriptor_); });
    }

    std::optional<FileError> finish() {
        // The close is a reported step because some file systems announce a failed write only
        // then. The descriptor is given up first, so that the destructor does not close its number
        // again.
        if (descriptor_ >= 0) run(Operation::close, [&] { return ::close(std::exchange(descriptor_, -1)); });
        return error_;
    }

private:
    const Files& files_;
    fs::path path_;
    int descriptor_ = -1;
    std::optional<FileError> error_;
};

}  // namespace

Files& files() { return require<Files>(); }

bool FileError::isNotFound() const { return code == ENOENT; }

bool FileError::isNoRoom() const { return code == ENOSPC || code == EFBIG || code == EDQUOT; }

bool FileError::isNotAllowed() const { return code == EACCES || code == EPERM || code == EROFS; }

std::optional<fs::path> Files::pathFor(std::string_view name, Directory directory) const {
    auto path = locate(name, directory);
    std::error_code meansAbsent;
    if (path && directory == Directory::resources && !fs::exists(*path, meansAbsent)) return std::nullopt;
    return path;
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto path = locate(name, directory);
    std::error_code meansAbsent;
    return path && fs::is_regular_file(*path, meansAbsent);
}

bool Files::opens(std::string_view name, Directory directory) const {
    FileCalls file(*this, locate(name, directory));
    file.open(O_RDONLY);
    return !file.finish();
}

std::vector<std::string> Files::list(std::string_view folder, Directory directory) const {
    std::vector<std::string> names;
    std::error_code error;
    // A refused name becomes an empty path, which cannot be opened, so it gives an empty list just
    // as a missing folder does.
    for (fs::directory_iterator entry(locate(folder, directory).value_or(""), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

FileContent Files::read(std::string_view name, Directory directory) const {
    FileCalls file(*this, locate(name, directory));
    file.open(O_RDONLY);
    // Braces evaluate from left to right, so the file is read before `finish` closes it.
    return {file.readAll(), file.finish()};
}

std::optional<FileError> Files::write(std::string_view name, Directory directory, std::string_view bytes,
                                      Access access) const {
    FileCalls file(*this, locateWritable(name, directory));
    file.open(O_WRONLY | O_CREAT | O_TRUNC, access == Access::ownerOnly ? 0600 : 0666);
    // This comes before the first byte is written, so the new content is never in a file with
    // wider rights.
    if (access == Access::ownerOnly) file.keepToOwner();
    file.writeAll(bytes);
    file.sync();
    return file.finish();
}

std::optional<FileError> Files::append(std::string_view name, Directory directory, std::string_view bytes) const {
    FileCalls file(*this, locateWritable(name, directory));
    file.open(O_WRONLY | O_CREAT | O_APPEND);
    file.writeAll(bytes);
    return file.finish();
}

std::optional<FileError> Files::rename(std::string_view from, std::string_view to, Directory directory) const {
    const auto source = locateWritable(from, directory);
    const auto target = locateWritable(to, directory);
    if (!source || !target) return fileError(EACCES);

    FileCalls file(*this, source);
    file.run(Operation::rename, [&] { return ::rename(source->c_str(), target->c_str()); });
    if (auto error = file.finish()) return error;

    // The sync of the file does not cover its entry in the folder, so the folder is opened and
    // synced too.
    FileCalls folder(*this, target->parent_path());
    folder.open(O_RDONLY | O_DIRECTORY);
    folder.sync();
    auto error = folder.finish();
    if (error) error->isRenamed = true;
    return error;
}

std::optional<FileError> Files::replace(std::string_view name, Directory directory, std::string_view bytes,
                                        Access access) const {
    // "a/b.json" gets the side file "a/b.json-new". Being in the same folder, it can be renamed
    // without crossing file systems, which `rename` cannot do.
    const std::string sideFile = std::string(name) + "-new";
    auto error = write(sideFile, directory, bytes, access);
    if (!error) error = rename(sideFile, name, directory);
    // After the move the side file's name is gone, so there is nothing to clear up. An error of
    // this removal is ignored in favour of the first one.
    if (error && !error->isRenamed) remove(sideFile, directory);
    return error;
}

std::optional<FileError> Files::remove(std::string_view name, Directory directory) const {
    const auto path = locateWritable(name, directory);
    FileCalls file(*this, path);
    // For a refused name `path` is empty, but then `run` never calls the lambda that dereferences
    // it.
    file.run(Operation::remove, [&] { return ::unlink(path->c_str()); });
    return file.finish();
}

}  // namespace engine
