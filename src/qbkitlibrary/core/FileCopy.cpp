#include "qbkitlibrary/core/FileCopy.hpp"

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

CopyResult failCopy(std::string_view message) {
    printLine(message);
    return CopyResult::failed;
}

}  // namespace

bool doesFileExist(std::string_view fileName, Directory directory) { return files().exists(fileName, directory); }

CopyResult copyFile(std::string_view sourceName, Directory sourceDirectory, std::string_view destinationName,
                    Directory destinationDirectory, bool overwrite) {
    if (!doesFileExist(sourceName, sourceDirectory)) return CopyResult::sourceMissing;
    if (!overwrite && doesFileExist(destinationName, destinationDirectory)) return CopyResult::destinationExists;

    const FileContent source = files().read(sourceName, sourceDirectory);
    if (!source) return failCopy("read error!");

    const std::string sideName = std::string(destinationName) + "-copying";
    if (!files().write(sideName, destinationDirectory, source.bytes) &&
        !files().rename(sideName, destinationName, destinationDirectory)) {
        return CopyResult::copied;
    }
    const bool wasOpened = !files().remove(sideName, destinationDirectory);
    return failCopy(wasOpened ? "write error!" : "writeFileName open error!");
}

}  // namespace qb
