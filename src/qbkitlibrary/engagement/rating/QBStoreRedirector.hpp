#pragma once

#include <string>

namespace qb {

/// How the stores know an application.
struct StoreRedirectParams {
    std::string appleID;
    std::string nookAppEAN;
    std::string bundleID;
};

namespace QBStoreRedirector {

/// Opens the application's page in the store that this build targets: its pop-up or, failing that, its web page if it
/// has one.
void redirect(const StoreRedirectParams& params);
/// The parameters of this very application, under that bundle or package identifier.
StoreRedirectParams ownPage(std::string bundleID);

}  // namespace QBStoreRedirector
}  // namespace qb
