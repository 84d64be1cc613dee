#pragma once

#include <string>
#include <string_view>

#include "qbkitlibrary/core/HostSettings.hpp"

namespace mellotop {

/// A path on the host that a setting names with its scheme; empty, which means "no address", while it names none.
inline std::string addressOn(const std::string& hostKey, std::string_view path) {
    std::string host = qb::hostSetting(hostKey);
    if (host.ends_with('/')) host.pop_back();
    return host.empty() ? "" : host.append(path);
}

/// The game's page on the maker's web site.
inline std::string kGamePageLink() { return addressOn("app.siteHost", "/app/mellotop"); }

}  // namespace mellotop
