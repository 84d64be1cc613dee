/*
 * Switches the busy indicator on and off through a plug-in looked up once at construction, or
 * through the platform when there is none.
 */
#include "qbkitlibrary/ui/loading/QBActivityIndicator.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Platform.hpp"

namespace qb {

QBActivityIndicator::QBActivityIndicator() {
    if (platform().android && platform().majorVersion >= 5) {
        plugin_ = engine::findPlugin<ProgressDialoguePlugin>(ProgressDialoguePlugin::name);
    }
}

void QBActivityIndicator::setActivityIndicator(bool status) {
    if (plugin_) {
        plugin_->setActivityIndicator(status);
    } else {
        // Calling native's setActivityIndicator here would come straight back once replaceNative
        // has redirected it.
        engine::native().setOwnActivityIndicator(status);
    }
}

void QBActivityIndicator::replaceNative() {
    engine::native().activityIndicator = {*this, [this](bool status) { setActivityIndicator(status); }};
}

}  // namespace qb
