/*
 * Keeps one row per file name, with the path of the store recorded for it, in a database in the
 * same directory as the table. Both functions share one record class, and each call opens and
 * closes the database through the common helpers.
 */
#include "qbkitlibrary/storage/tables/QBTableToDiskMetadata.hpp"

#include "qbkitlibrary/storage/records/RecordClass.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"

namespace qb::QBTableToDiskMetadata {

namespace {

struct MetadataRow : Record {
    std::optional<std::int64_t> id;
    std::string filename;
    std::string usedModulePath;
};

struct MetadataRows {
    RecordClass<MetadataRow>& rows =
        persistent<MetadataRow>(
            "QBTableToDiskMetadata", &MetadataRow::id,
            {.dbFilename = "QBTableToDiskMetadata.db",
             .sql_create = "CREATE TABLE IF NOT EXISTS qbtabletodiskmetadata (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "filename TEXT NOT NULL UNIQUE, usedModulePath TEXT NOT NULL)"})
            .has_p("filename", &MetadataRow::filename)
            .has_p("usedModulePath", &MetadataRow::usedModulePath);
};

}  // namespace

std::optional<std::string> usedModulePath(const LogicalFile& file) {
    auto& rows = engine::require<MetadataRows>().rows;
    std::vector<MetadataRow> found;
    // The outcome is dropped: after a failure `found` stays empty, which reads as no record.
    QBTableToDiskCommon::withDatabase(rows, file.directory,
                                      fmt::format("QBTableToDiskMetadata: Failed to read '{}'", file.name),
                                      [&] { found = rows.find_by("filename", file.name); });
    // `filename` is UNIQUE, so the first row is the only one.
    return found.empty() ? std::nullopt : std::optional(found.front().usedModulePath);
}

void setUsedModulePath(const LogicalFile& file, const std::string& modulePath) {
    auto& rows = engine::require<MetadataRows>().rows;
    std::string failure;
    // May run twice: if the database proves damaged, it is moved aside and this runs again on a
    // new one. The lookup is therefore inside, so that no row from the old file is saved into the
    // new.
    const auto record = [&] {
        failure = fmt::format("QBTableToDiskMetadata: Failed to read '{}'", file.name);
        const auto found = rows.find_by("filename", file.name);
        failure = fmt::format("QBTableToDiskMetadata: Failed to write to '{}'", file.name);
        MetadataRow row = found.empty() ? MetadataRow() : found.front();
        // Saving the same table again with an unchanged store ends here, after a lookup and
        // without a write.
        if (row.usedModulePath == modulePath) return;
        row.filename = file.name;
        row.usedModulePath = modulePath;
        rows.save(row);
    };
    // `failure` goes by reference and is read when an error is caught, so it names the step that
    // threw.
    QBTableToDiskCommon::writeToDatabase(rows, file.directory, failure, record);
}

}  // namespace qb::QBTableToDiskMetadata
