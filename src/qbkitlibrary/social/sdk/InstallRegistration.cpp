/*
 * Reports the installation through one of two optional plug-ins, the social SDK's own or a
 * separate one that is given the application identifier, and does nothing where that plug-in is
 * absent.
 */
#include "qbkitlibrary/social/sdk/InstallRegistration.hpp"

#include "qbkitlibrary/natives/NativePlugin.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/sdk/FacebookSdk.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"

namespace qb {

void QBRegister::registerInstall() {
    if (auto* sdk = findPlugin<FacebookSdk>(FacebookSdk::name)) {
        QBTimer::performWithDelay(runtime(), 0ms, [sdk] { sdk->publishInstall(); });
    }
}

QBFBInstall::QBFBInstall() : plugin_(takePlugin<QBNFacebook>(QBNFacebook::name)) {}

void QBFBInstall::registerInstall() const {
    if (plugin_) plugin_->registerInstall(facebookConfig().appId);
}

}  // namespace qb
