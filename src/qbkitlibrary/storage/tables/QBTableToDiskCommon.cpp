#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"

#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::QBTableToDiskCommon {

namespace {

Outcome attemptOnDatabase(const std::string& failureText, const std::function<void()>& work) {
    try {
        work();
        return Outcome::done;
    } catch (const Error& error) {
        sendErrorHit(fmt::format("{}: {}", failureText, error.what()));
        const auto* databaseError = dynamic_cast<const DatabaseError*>(&error);
        return databaseError && databaseError->isDamage() ? Outcome::damaged : Outcome::blocked;
    }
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
    if (outcome != Outcome::damaged) return outcome == Outcome::done;
    const std::string& file = recordClass.options().dbFilename;
    const auto renameError = engine::files().rename(file, file + "-damaged", directory);
    return (!renameError || renameError->isRenamed) &&
           withDatabase(recordClass, directory, failureText, work) == Outcome::done;
}

}  // namespace qb::QBTableToDiskCommon
