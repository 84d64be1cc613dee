/*
 * Picks the store from the build's configuration and opens the application's page there through
 * the native layer. Only Amazon has a web page to fall back on when the native page cannot be
 * shown.
 */
#include "qbkitlibrary/engagement/rating/QBStoreRedirector.hpp"

#include "engine/native/Native.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/engagement/PlainAddress.hpp"

namespace qb::QBStoreRedirector {

void redirect(const StoreRedirectParams& params) {
    const auto store = require<QBConfigSelectorByStore>().getCurrentStore();
    // Does nothing when no store is configured or the store is Microsoft's.
    if (!store || store == Store::microsoft) return;

    const StorePage page{params.appleID, params.nookAppEAN, params.bundleID, {std::string(storeName(*store))}};
    if (native().showStorePage(page) || store != Store::amazon) return;

    // The identifier is escaped because it becomes a query value; an empty address means that
    // there is nothing to open.
    const std::string address = plainAddress(
        "stores.amazonHost", "/gp/mas/dl/android?p=" + urlEscape(params.bundleID, UrlEscaping::unreserved));
    if (!address.empty()) native().openUrl(address);
}

StoreRedirectParams ownPage(std::string bundleID) {
    return {configQB().appstoreID, configQB().nookAppEAN, std::move(bundleID)};
}

}  // namespace qb::QBStoreRedirector
