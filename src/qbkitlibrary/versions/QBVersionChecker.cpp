/*
 * Compares the build's version code with a minimum from the tags and passes the notice to a hook
 * if one is set; a tag lookup that throws an Error falls back to the lenient answer.
 */
#include "qbkitlibrary/versions/QBVersionChecker.hpp"

#include "qbkitlibrary/remote/QBTagsManager.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb::QBVersionChecker {

namespace {

bool mayCloseNotice() {
    try {
        return !tags().getBoolean("VersionBlockerPopupDoesntClose").value_or(false);
    } catch (const Error&) {
        return true;
    }
}

}  // namespace

double getMinimumVersionCode() {
    try {
        return tags().getNumber("MinimumVersionCode");
    } catch (const Error&) {
        return 0;
    }
}

bool validateAppVersion() {
    const double minimum = getMinimumVersionCode();
    const auto& build = buildSettings();
    // Equality passes: a minimum of 12 accepts build 12 and refuses build 11. The two presence
    // tests must come first, because the comparison dereferences both.
    return !build || !build->versionCode || minimum <= *build->versionCode;
}

void showBlockedVersionPopup(std::function<void(const std::string&)> callback) {
    const auto& show = require<BlockedVersionNotice>().show;
    if (show) show({.callback = std::move(callback), .canClose = mayCloseNotice()});
}

}  // namespace qb::QBVersionChecker
