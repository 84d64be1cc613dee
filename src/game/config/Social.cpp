#include "game/config/Social.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/social/facebook/QBFBService.hpp"

namespace mellotop {
namespace {

void showSocialNotice(const char* message) { native().showAlert({"Facebook", message, {"OK"}}); }

}  // namespace

QBFBService& fbService() { return require<QBFBService>(); }

bool reachSocialNetwork() {
    if (!qbfb().isAvailable()) showSocialNotice("Facebook is not available on this device.");
    return qbfb().isAvailable();
}

void shareToUnlock(const Owner& owner, std::function<void()> onShared) {
    if (!reachSocialNetwork()) return;
    const auto onPosted = [onShared = std::move(onShared)](const QBFBEvent& event) {
        if (!event.isError) onShared();
    };
    qbfb().postToWall({.requestParams = facebookConfig().shareInfo, .callback = {owner, onPosted}});
}

void openMakersPage() {
    if (!QBFB::openQuarboFBPage()) showSocialNotice("Our page cannot be opened on this device.");
}

}  // namespace mellotop
