/*
 * Shows an alert that names the reason and the save folder, at most once in a run, guarded by a
 * flag kept in a runtime module.
 */
#include "qbkitlibrary/storage/UnsavedNotice.hpp"

#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

struct UnsavedNotice {
    bool isTold = false;
};

}  // namespace

void tellUnsaved(const std::optional<std::string>& because) {
    // The exchange sets the flag as it tests it, so later calls return here, whatever their
    // reason.
    if (std::exchange(require<UnsavedNotice>().isTold, true)) return;
    std::string folder = files().pathFor("", Directory::documents).value_or("").string();
    // Shows "/docs/" as "/docs".
    if (folder.ends_with('/')) folder.pop_back();
    native().showAlert({"Progress not saved",
                        fmt::format("The progress of this game could not be saved{}. Progress saved before is kept."
                                    "\n\nIt lives in {}",
                                    because ? ", because " + *because : "", folder),
                        {"OK"}});
}

}  // namespace qb
