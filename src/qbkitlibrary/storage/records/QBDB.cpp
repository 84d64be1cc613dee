/*
 * Locates the record database and overwrites it with a supplied file.
 */
#include "qbkitlibrary/storage/records/QBDB.hpp"

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/FileCopy.hpp"

namespace qb::QBDB {

// value() throws when there is no such path.
std::string path() { return engine::files().pathFor(fileName, engine::Directory::documents).value(); }

void copyDefaultDB(engine::Directory srcFolder, const std::string& srcFile) {
    copyFile(srcFile, srcFolder, fileName, engine::Directory::documents, true);
}

}  // namespace qb::QBDB
