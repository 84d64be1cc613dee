#include "qbkitlibrary/storage/UnsavedNotice.hpp"

#include <cerrno>

#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/tables/UnkeptDamage.hpp"

namespace qb {
namespace {

struct UnsavedNotice {
    bool isTold = false;
};

std::string whyUnsaved(bool isLocked) {
    // Damaged data that could not be kept aside is not written over, however much room the disk has.
    if (const auto* unkept = findModule<UnkeptDamage>(); unkept && !unkept->reasons.empty()) {
        const auto& [name, reason] = *unkept->reasons.begin();
        return fmt::format("the damaged '{}' could not be kept aside: the disk answered \"{}\"", name, reason);
    }
    constexpr const char* probe = "unsaved-probe";
    const auto error = isLocked ? std::nullopt : files().write(probe, Directory::documents, "Is there room?");
    files().remove(probe, Directory::documents);
    if (!error) return "another program is using the file that holds it";
    switch (error->code) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return "there is no room left on the disk";
        case EROFS:
        case EACCES:
        case EPERM: return "its folder is read-only";
        default: return fmt::format("the disk answered \"{}\"", error->reason);
    }
}

}  // namespace

void tellUnsaved(bool isLocked) {
    if (std::exchange(require<UnsavedNotice>().isTold, true)) return;
    std::string folder = files().pathFor("", Directory::documents).value_or("").string();
    if (folder.ends_with('/')) folder.pop_back();
    native().showAlert({"Progress not saved",
                        fmt::format("The progress of this game could not be saved, because {}. Progress saved before "
                                    "is kept.\n\nIt lives in {}",
                                    whyUnsaved(isLocked), folder),
                        {"OK"}});
}

}  // namespace qb
