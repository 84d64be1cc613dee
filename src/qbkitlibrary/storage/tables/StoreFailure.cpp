/*
 * Words file and database errors as short clauses and holds the latest one until it is taken.
 * Stores note a reason where they fail, and whoever reports the failure takes it afterwards.
 */
#include "qbkitlibrary/storage/tables/StoreFailure.hpp"

#include <cerrno>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/sql/Database.hpp"

namespace qb {
namespace {

// Holds a single reason: a later note replaces an earlier one that was not taken.
struct StoreFailureNote {
    std::optional<std::string> because;
};

constexpr const char* noRoom = "there is no room left on the disk";
constexpr const char* readOnlyFile = "the file that holds it is read-only";
constexpr const char* readOnlyFolder = "its folder is read-only";
constexpr const char* unreadableFile = "the file that holds it cannot be read";

}  // namespace

std::string because(const engine::FileError& error, FileTask task) {
    if (error.isNoRoom()) return noRoom;
    if (error.isNotAllowed()) {
        // The task decides what a refusal is blamed on: the file when reading, its folder when
        // making a new one.
        switch (task) {
            case FileTask::read: return unreadableFile;
            case FileTask::make: return readOnlyFolder;
            // Moving a file over another asks for the folder's rights; only a file that may not change at all refuses.
            case FileTask::replace: return error.code == EPERM ? readOnlyFile : readOnlyFolder;
        }
    }
    return fmt::format("the disk answered \"{}\"", error.reason);
}

std::string because(const DatabaseError& error) {
    using Obstacle = DatabaseError::Obstacle;
    switch (error.obstacle()) {
        case Obstacle::locked: return "another program is using the file that holds it";
        case Obstacle::readOnlyFile: return readOnlyFile;
        case Obstacle::readOnlyFolder: return readOnlyFolder;
        case Obstacle::unreadableFile: return unreadableFile;
        case Obstacle::diskFull: return noRoom;
        // With no known obstacle, the system's message is used for a disk error, and otherwise the
        // database's own answer.
        case Obstacle::none: break;
    }
    if (error.isDiskError()) {
        return fmt::format("the disk answered \"{}\"", std::generic_category().message(error.details().systemError));
    }
    return fmt::format("the database answered \"{}\"", error.details().answer);
}

void noteStoreFailure(std::string because) { require<StoreFailureNote>().because = std::move(because); }

// Taking empties the note, so a second call gives nothing until another failure is noted.
std::optional<std::string> takeStoreFailure() { return std::exchange(require<StoreFailureNote>().because, {}); }

}  // namespace qb
