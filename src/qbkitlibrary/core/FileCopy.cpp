/*
 * Copies a file by reading it whole into memory and then replacing the destination, with a
 * distinct result for each outcome.
 */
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

bool doesFileExist(std::string_view fileName, Directory directory) { return files().opens(fileName, directory); }

CopyResult copyFile(std::string_view sourceName, Directory sourceDirectory, std::string_view destinationName,
                    Directory destinationDirectory, bool overwrite) {
    if (!doesFileExist(sourceName, sourceDirectory)) return CopyResult::sourceMissing;
    // Checked second, so a missing source is reported even when the destination exists too.
    if (!overwrite && doesFileExist(destinationName, destinationDirectory)) return CopyResult::destinationExists;

    const FileContent source = files().read(sourceName, sourceDirectory);
    if (!source) return failCopy("read error!");

    const auto error = files().replace(destinationName, destinationDirectory, source.bytes);
    // An error after the renaming still counts as copied: the destination has changed by then,
    // while `failed` promises that it has not.
    if (!error || error->isRenamed) return CopyResult::copied;
    return failCopy(error->operation == FileOperation::open ? "writeFileName open error!" : "write error!");
}

}  // namespace qb
