#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"

#include <cerrno>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/tables/StoreFailure.hpp"

namespace qb::QBTableToDiskCommon {

namespace {

Outcome attemptOnDatabase(const std::string& failureText, const std::function<void()>& work) {
    try {
        work();
        return Outcome::done;
    } catch (const Error& error) {
        sendErrorHit(fmt::format("{}: {}", failureText, error.what()));
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
        if (databaseError) noteStoreFailure(because(*databaseError));
        return databaseError && databaseError->isDamage() ? Outcome::damaged : Outcome::blocked;
    }
}

/// Damaged data that could not be kept aside, by the name it lies under, with the disk's answer to the last try: every
/// save tries again, and the console hears of a failure once, until its reason changes or the data is kept or sound.
struct UnkeptDamage {
    std::map<std::string, std::string> reasons;
};

/// What lies under that name is kept, sound or gone, so that a failure to keep it, once it is damaged again, is news.
void forgetUnkept(const std::string& name) { require<UnkeptDamage>().reasons.erase(name); }

/// Where a copy of damaged data goes.
struct CopyPlace {
    std::string name;
    bool isKept = false;                       ///< A copy there already holds the same bytes.
    std::optional<engine::FileError> error{};  ///< The folder cannot say which names are free.
};

// The copies of what lies under a name are "<name>-damaged", then "<name>-damaged-2", "-3" and on, each the first free.
CopyPlace placeForCopy(const std::string& name, engine::Directory directory, std::optional<std::string_view> bytes) {
    for (int number = 1;; ++number) {
        CopyPlace place{number == 1 ? name + "-damaged" : fmt::format("{}-damaged-{}", name, number)};
        const auto path = engine::files().pathFor(place.name, directory);
        std::error_code error;
        const auto status = path ? std::filesystem::symlink_status(*path, error) : std::filesystem::file_status();
        if (status.type() == std::filesystem::file_type::not_found) return place;
        if (!path || error) {
            place.error = engine::FileError{path ? error.value() : EACCES, path ? error.message() : "Unk"};
            return place;
        }
        place.isKept = bytes && engine::files().read(place.name, directory).bytes == *bytes;
        if (place.isKept) return place;
    }
}

/// Moves or writes the copy, and tells what became of it. Says whether it is kept.
bool keepCopy(const std::string& module, const std::string& name, engine::Directory directory,
              std::optional<std::string_view> bytes) {
    const CopyPlace place = placeForCopy(name, directory, bytes);
    auto& unkept = require<UnkeptDamage>().reasons;
    if (place.isKept) {
        forgetUnkept(name);
        return true;
    }
    auto error = place.error;
    if (!error) {
        error = bytes ? engine::files().replace(place.name, directory, *bytes)
                      : engine::files().rename(name, place.name, directory);
    }
    const std::string path = engine::files().pathFor(place.name, directory).value_or(place.name).string();
    if (error && !error->isRenamed) {
        const std::string text = fmt::format("{}: Failed to keep the damaged '{}' as '{}'. Code {}, Reason: {}", module,
                                             name, path, error->code, error->reason);
        if (std::exchange(unkept[name], error->reason) != error->reason) {
            printAndSendErrorHit(text);
        } else {
            sendErrorHit(text);
        }
        noteStoreFailure(
            fmt::format("the damaged '{}' could not be kept aside: the disk answered \"{}\"", name, error->reason));
        return false;
    }
    forgetUnkept(name);
    // Whoever looks for what became of lost progress may well look at the console first, and find no analytics.
    printAndSendErrorHit(fmt::format("{}: Kept the damaged '{}' as '{}'.", module, name, path));
    return true;
}

}  // namespace

ReadStatus readOrCopyDefault(const TableBackend& store, const LogicalFile& file,
                             const std::optional<LogicalFile>& defaultFile, Json& table) {
    const ReadStatus status = store.readInto(file, table);
    if (!table.is_null() || !defaultFile) return status;
    store.readInto(*defaultFile, table);
    if (!table.is_null() && status == ReadStatus::complete) store.write(table, file);
    return status;
}

Outcome open_connection_with_directory(RecordTable& recordClass, engine::Directory directory) {
    const std::string& name = recordClass.name();
    const std::string path = engine::files().pathFor(recordClass.options().dbFilename, directory).value_or("");
    if (recordClass.connection()) {
        sendErrorHit(fmt::format("{}: trying to re-open connection to database {}", name, path));
    }

    Outcome outcome = attemptOnDatabase(fmt::format("{}: establish_connection to '{}' failed", name, path), [&] {
        expect(!path.empty(), "No such file");
        recordClass.establish_connection(path).setBusyTimeout(std::chrono::milliseconds(250));
    });
    if (outcome != Outcome::done) return outcome;

    outcome = attemptOnDatabase(fmt::format("{}: execute sql_create to '{}' failed", name, path),
                                [&] { recordClass.execute(recordClass.options().sql_create); });
    if (outcome != Outcome::done) close_connection_with_log(recordClass);
    return outcome;
}

void close_connection_with_log(RecordTable& recordClass) {
    if (const int code = recordClass.close_connection(); code != Database::ok) {
        sendErrorHit(fmt::format("{}: close_connection failed: {}", recordClass.name(), code));
    }
}

Outcome withDatabase(RecordTable& recordClass, engine::Directory directory, const std::string& failureText,
                     const std::function<void()>& work) {
    Outcome outcome = open_connection_with_directory(recordClass, directory);
    if (outcome == Outcome::done) {
        outcome = attemptOnDatabase(failureText, work);
        close_connection_with_log(recordClass);
    }
    // A journal that is still there could not be played back, and will mend the database once it can.
    const bool awaitsJournal =
        outcome == Outcome::damaged && engine::files().exists(recordClass.options().dbFilename + "-journal", directory);
    return awaitsJournal ? Outcome::blocked : outcome;
}

bool writeToDatabase(RecordTable& recordClass, engine::Directory directory, const std::string& failureText,
                     const std::function<void()>& work) {
    const Outcome outcome = withDatabase(recordClass, directory, failureText, work);
    if (outcome == Outcome::done) forgetUnkept(recordClass.options().dbFilename);
    if (outcome != Outcome::damaged) return outcome == Outcome::done;
    return keepDamagedFile(recordClass.name(), recordClass.options().dbFilename, directory) &&
           withDatabase(recordClass, directory, failureText, work) == Outcome::done;
}

bool keepDamagedFile(const std::string& module, const std::string& name, engine::Directory directory) {
    return keepCopy(module, name, directory, std::nullopt);
}

bool keepIfDamaged(const std::string& module, const LogicalFile& file, std::string_view text) {
    // Empty text holds nothing to get back.
    if (text.empty() || decodeJson(text).is_structured()) {
        forgetUnkept(file.name);
        return true;
    }
    return keepCopy(module, file.name, file.directory, text);
}

}  // namespace qb::QBTableToDiskCommon
