/*
 * Keeps JSON tables as text in an SQLite database, one row for each file name. Reading looks up
 * the row, decodes its content and fills the caller's table; readOrDefault hands both readInto and
 * write to the shared helper that deals with default files. Writing looks up the row first, so
 * that an existing one is changed and not inserted twice. Both do their database work in callbacks
 * run by QBTableToDiskCommon and share one TableRows store.
 */
#include "qbkitlibrary/storage/tables/QBTableToDB.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/records/RecordClass.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"

namespace qb::QBTableToDB {

namespace {

struct TableRow : Record {
    std::optional<std::int64_t> id;
    std::string file;
    std::optional<std::string> content;
};

struct TableRows {
    RecordClass<TableRow>& rows =
        persistent<TableRow>("TableToDB", &TableRow::id,
                             {.dbFilename = "tables.db",
                              .sql_create = "CREATE TABLE IF NOT EXISTS tabletodb "
                                            "(id INTEGER PRIMARY KEY, file CHAR UNIQUE NOT NULL, content CHAR)"})
            .has_p("file", &TableRow::file)
            .has_p("content", &TableRow::content);

    /// The row for the name, or a new one.
    TableRow rowFor(const std::string& name) {
        auto found = rows.find_by("file", name);
        TableRow row = found.empty() ? TableRow() : std::move(found.front());
        row.file = name;
        return row;
    }
};

}  // namespace

Json read(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile) {
    Json table;
    readOrDefault(file, defaultFile, table);
    return table;
}

ReadStatus readOrDefault(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile, Json& table) {
    return QBTableToDiskCommon::readOrCopyDefault({readInto, write}, file, defaultFile, table);
}

ReadStatus readInto(const LogicalFile& file, Json& table) {
    auto& store = require<TableRows>();
    std::optional<std::string> content;
    const auto outcome = QBTableToDiskCommon::withDatabase(
        store.rows, file.directory, fmt::format("QBTableToDB: Error searching for file '{}'", file.name),
        [&] { content = store.rowFor(file.name).content; });
    // A blocked database is kept apart from a missing row: the latter counts as complete and
    // leaves the table untouched.
    if (outcome == QBTableToDiskCommon::Outcome::blocked) return ReadStatus::blocked;
    if (!content) return ReadStatus::complete;

    // Objects and arrays are accepted; a bare value such as 5 is reported instead. The caller's
    // table is replaced after this test, so bad content does not wipe it.
    if (Json decoded = decodeJson(*content); decoded.is_structured()) {
        table = std::move(decoded);
    } else {
        sendErrorHit(fmt::format("QBTableToDB: File '{}' is not a JSON file.", file.name));
    }
    return ReadStatus::complete;
}

bool write(const Json& table, const LogicalFile& file) {
    expect(table.is_structured(), "ERROR : QBTableToDB : write - table to write is nil!");
    expect(file.directory != engine::Directory::resources, "Can't write to ResourceDirectory");
    auto& store = require<TableRows>();
    const std::string content = encodeJson(table);
    // A row that could not be looked for is not inserted either, since the insert would clash with it.
    std::string failure;
    bool isRefused = false;
    const bool isDone = QBTableToDiskCommon::writeToDatabase(store.rows, file.directory, failure, [&] {
        // The callback updates this message before each step, so it names the step under way if
        // one fails.
        failure = fmt::format("QBTableToDB: Error searching for file '{}'", file.name);
        TableRow row = store.rowFor(file.name);
        // A new row has no content and skips this check. For an existing one, a false answer stops
        // the write before the old content is replaced.
        isRefused = row.content && !QBTableToDiskCommon::keepIfDamaged("QBTableToDB", file, *row.content);
        if (isRefused) return;
        failure = fmt::format("QBTableToDB: Failed to write to '{}'", file.name);
        row.content = content;
        store.rows.save(row);
    });
    // A refusal leaves the callback by a plain return, so isDone alone does not show that the row
    // was saved.
    return isDone && !isRefused;
}

}  // namespace qb::QBTableToDB
