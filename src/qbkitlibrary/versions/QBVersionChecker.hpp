#pragma once

#include <functional>
#include <string>

namespace qb {

struct BlockedVersionRequest {
    /// Hears "update" or "later" when the notice closes; may be empty.
    std::function<void(const std::string& result)> callback;
    bool finishStack = true;
    bool canClose = true;
};

/// The start-up fills the hook with a function that starts a new content stack and pushes the notice on it.
struct BlockedVersionNotice {
    std::function<void(const BlockedVersionRequest&)> show;
};

/// Tells the player when the maker has declared this build too old.
namespace QBVersionChecker {

/// The tag "MinimumVersionCode"; 0 when there is none.
double getMinimumVersionCode();
/// Whether the build is recent enough. One that does not know its version code is.
bool validateAppVersion();
/// Shows the notice, which can be closed unless the tag "VersionBlockerPopupDoesntClose" forbids it.
void showBlockedVersionPopup(std::function<void(const std::string& result)> callback = {});

}  // namespace QBVersionChecker

}  // namespace qb
