/*
 * Checks whether a rating can be offered, then hands over to the Windows Phone wrapper or to the
 * store page of this application.
 */
#include "qbkitlibrary/engagement/rating/QBRate.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/bridges/WPServices.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/engagement/rating/QBStoreRedirector.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb::QBRate {

bool canRate() { return configQB().debug || engine::native().canShowPopup(engine::Popup::rateApp); }

// True means that a rating could be offered, not that a page opened: `redirect` reports nothing
// back.
bool rate() {
    if (!canRate()) return false;
    if (platform().winphone) {
        RateWrapper::rate();
    } else {
        QBStoreRedirector::redirect(QBStoreRedirector::ownPage(buildSettings() ? buildSettings()->bundleId : ""));
    }
    return true;
}

}  // namespace qb::QBRate
