#pragma once

#include <optional>
#include <string>

namespace qb {

/// Whether a link that an advertisement chose may go out to the system: a web page, or a page of a store application.
bool isWebOrStoreAddress(const std::string& link);

/// The address at which the store application shows what a link to Apple's or Google's store names; nothing for any
/// other link. The stores' hosts are the settings "ads.appleStoreHost" and "ads.googleStoreHost".
std::optional<std::string> storeApplicationLink(const std::string& link);

}  // namespace qb
