/*
 * Keeps each table as JSON text in its own file. Reads pass through `readText`, which tells a
 * missing file from an unreadable one, and are then decoded. Writes, including copies of a
 * default, pass through `replaceFile`: it checks what the old file holds, writes a side file,
 * reads that back and renames it over the old one. The old file stays in place until that rename.
 */
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"
#include "qbkitlibrary/storage/tables/StoreFailure.hpp"

namespace qb::QBTableToFile {

namespace {

using engine::FileError;
using engine::FileOperation;
using engine::files;

// The finished sentence is passed on as an argument, so braces in a name or reason are not taken
// for format fields.
void reportFileError(fmt::format_string<const std::string&> what, const std::string& name, const FileError& error) {
    sendErrorHit(
        fmt::format("QBTableToFile: {}. Code {}, Reason: {}", fmt::format(what, name), error.code, error.reason));
}

// Without text, `complete` means there is no file to read and `blocked` means there may be one. A
// name that has no path in the directory counts as missing.
ReadStatus readText(const LogicalFile& file, std::optional<std::string>& text) {
    if (!files().pathFor(file.name, file.directory)) return ReadStatus::complete;
    auto [bytes, error] = files().read(file.name, file.directory);
    // A failed close comes after the bytes have been read, so it is reported and the text is still
    // used.
    if (error && error->operation != FileOperation::close) {
        if (error->operation == FileOperation::read) reportFileError("Failed to read '{}'", file.name, *error);
        if (error->isNotFound()) return ReadStatus::complete;
        noteStoreFailure(because(*error, FileTask::read));
        return ReadStatus::blocked;
    }
    if (error) reportFileError("Failed to close file '{}' after read", file.name, *error);
    text = std::move(bytes);
    return ReadStatus::complete;
}

bool writeText(const LogicalFile& file, const std::string& text) {
    const auto error = files().write(file.name, file.directory, text);
    if (!error) return true;
    noteStoreFailure(because(*error, FileTask::make));
    switch (error->operation) {
        case FileOperation::open: reportFileError("Failed to open '{}' as 'w'", file.name, *error); break;
        // A failed close counts as a failed write, since the system may refuse buffered bytes only
        // at that point.
        case FileOperation::close: reportFileError("Failed to close file '{}' after write", file.name, *error); break;
        default: reportFileError("Failed to write to file '{}'", file.name, *error);
    }
    return false;
}

/// Whether the file may be replaced: it is missing, holds a table, or has been copied aside for what it holds.
bool mayReplace(const LogicalFile& file) {
    std::optional<std::string> text;
    if (readText(file, text) == ReadStatus::blocked) {
        sendErrorHit(fmt::format("QBTableToFile: Not replacing '{}', which cannot be read.", file.name));
        return false;
    }
    // A missing file has nothing to keep, and `keepIfDamaged` lets empty text be written over too.
    return !text || QBTableToDiskCommon::keepIfDamaged("QBTableToFile", file, *text);
}

bool replaceFile(const LogicalFile& file, const std::string& text) {
    // Checked before anything is written, so a refusal leaves no side file behind.
    if (!mayReplace(file)) return false;
    constexpr int attempts = 3;
    const LogicalFile side{file.name + "-new", file.directory};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // For "data.txt" the side file is "data.txt-new". Reading it back shows that it decodes to
        // an object or array, not that it equals `text`. A failure here is tried up to three
        // times, while a failed rename ends the loop at once.
        if (writeText(side, text) && !read(side).is_null()) {
            // The rename is the commit: a folder that could not be synced after it leaves the new table in place.
            const auto error = files().rename(side.name, file.name, file.directory);
            if (error && error->isRenamed) {
                reportFileError("Failed to sync the folder after renaming '{}-new'", file.name, *error);
            } else if (error) {
                reportFileError("Failed to rename '{}-new'", file.name, *error);
                noteStoreFailure(because(*error, FileTask::replace));
                files().remove(side.name, side.directory);
            }
            return !error || error->isRenamed;
        }
        // Clears a failed side file before the next attempt, and after the last one.
        files().remove(side.name, side.directory);
    }
    return false;
}

}  // namespace

Json read(const LogicalFile& file, const std::optional<DefaultFile>& defaultFile) {
    Json table;
    readOrDefault(file, defaultFile, table);
    return table;
}

ReadStatus readOrDefault(const LogicalFile& file, const std::optional<DefaultFile>& defaultFile, Json& table) {
    const ReadStatus status = readInto(file, table);
    // `table` must come in null: a value already in it would pass for the stored table, and the
    // default would not be read.
    if (!table.is_null() || !defaultFile) return status;

    const auto text = readContentsOfFile({defaultFile->name, defaultFile->directory});
    if (!text) return status;
    Json decoded = decodeJson(*text);
    if (!decoded.is_structured()) {
        sendErrorHit(fmt::format("QBTableToFile: Default file '{}' is not a JSON file.", defaultFile->name));
        return status;
    }
    // The default's text is copied as it stands, not encoded anew. A file whose text is no table
    // also reads as `complete`, and `replaceFile` then has it copied aside first. If the copy
    // fails, the caller still gets the default's table.
    if (status == ReadStatus::complete) replaceFile(file, *text);
    table = std::move(decoded);
    return status;
}

ReadStatus readInto(const LogicalFile& file, Json& table) {
    std::optional<std::string> text;
    const ReadStatus status = readText(file, text);
    if (!text) return status;
    // Text such as `5` is valid JSON but no object or array, so it is reported and `table` is left
    // as it was.
    if (Json decoded = decodeJson(*text); decoded.is_structured()) {
        table = std::move(decoded);
    } else {
        sendErrorHit(fmt::format("QBTableToFile: File '{}' is not a JSON file.", file.name));
    }
    return status;
}

std::optional<std::string> readContentsOfFile(const LogicalFile& file) {
    std::optional<std::string> text;
    readText(file, text);
    return text;
}

bool write(const Json& table, const LogicalFile& file) {
    // Only an object or array would pass the read-back in `replaceFile`; an empty one is accepted.
    expect(table.is_structured(), "ERROR : QBTableToFile : write - table to write is nil!");
    return replaceFile(file, encodeJson(table));
}

}  // namespace qb::QBTableToFile
