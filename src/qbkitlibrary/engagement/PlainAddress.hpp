#pragma once

#include <string>

#include "qbkitlibrary/core/HostSettings.hpp"

namespace qb {

/// A path on the host that a setting names, over plain HTTP unless the setting gives a scheme; empty while it is unset.
inline std::string plainAddress(const std::string& hostKey, const std::string& path) {
    std::string host = hostSetting(hostKey);
    if (host.ends_with('/')) host.pop_back();
    if (host.empty()) return "";
    return (host.find("://") == std::string::npos ? "http://" : "") + host + path;
}

}  // namespace qb
