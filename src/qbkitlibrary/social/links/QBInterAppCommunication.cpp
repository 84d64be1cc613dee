/*
 * Sends the player to another application by a link that carries this one's identity and the
 * caller's data, passed through QBDataAuth. If the link does not open, it records an analytics
 * event and turns to the store instead. The overload with an id only looks up the target and hands
 * over to the other.
 */
#include "qbkitlibrary/social/links/QBInterAppCommunication.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/engagement/rating/QBStoreRedirector.hpp"
#include "qbkitlibrary/social/links/QBURLSchemeHandler.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb::QBInterAppCommunication {

void redirectTo(const InterAppTarget& target, const Json& data, const QBDataAuth::SecureOptions& secureOptions) {
    // Without build settings the record still goes out, with default values for both names.
    const QBBuildSettingsInfo own = buildSettings().value_or(QBBuildSettingsInfo{});
    Json record{{"bundleId", own.bundleId}, {"appName", own.appName}};
    if (!data.is_null()) record["data"] = data;
    const std::string link = QBURLSchemeHandler::buildURL(target.scheme, QBDataAuth::secureData(record, secureOptions));

    const std::optional<bool> isOpened = safeCall([&] { return native().openUrl(link); });
    // Only a definite false leads to the store: an empty result ends here, just as true does.
    if (isOpened != false) return;
    analytics().sendEventHit("QB-Cross Promotion", "Will open app : " + own.appName);
    QBStoreRedirector::redirect(
        {.appleID = target.appleID, .nookAppEAN = target.nookAppEAN, .bundleID = target.bundleID});
}

void redirectTo(const std::string& id, const Json& data, const QBDataAuth::SecureOptions& secureOptions) {
    const auto* config = findModule<QBInterAppCommunicationConfig>();
    if (config && config->targets.contains(id)) redirectTo(config->targets.at(id), data, secureOptions);
}

}  // namespace qb::QBInterAppCommunication
