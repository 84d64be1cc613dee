#include "qbkitlibrary/core/Platform.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

std::optional<int> leadingNumber(std::string_view text) {
    unsigned short number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

int firstNumberIn(std::string_view text) {
    return leadingNumber(text.substr(std::min(text.find_first_of("0123456789"), text.size()))).value_or(0);
}

/// The 5 of "iPhone5,2" or "iPod5,1".
std::optional<int> handheldGeneration(std::string_view architecture) {
    for (const std::string_view family : {"iPhone", "iPod"}) {
        const auto at = architecture.find(family);
        if (at != std::string_view::npos) return leadingNumber(architecture.substr(at + family.size()));
    }
    return std::nullopt;
}

}  // namespace

Platform::Platform() : Platform(device()) {}

Platform::Platform(const DeviceProfile& device)
    : name(lowerCase(device.platformName)),
      android(name == "android"),
      ios(name == "iphone os"),
      tvOS(name == "tvos"),
      win(name == "win"),
      mac(name == "mac os x"),
      winphone(name == "winphone"),
      iPad(device.model == "iPad" || device.model == "iPad Simulator"),
      kindle(device.model.starts_with("KF") || device.model == "Kindle Fire"),
      simulator(device.isSimulator),
      majorVersion(firstNumberIn(device.platformVersion)) {
    constexpr double kTabletDiagonal = 7;
    const double diagonal = std::hypot(device.widthInInches.value_or(1), device.heightInInches.value_or(1));
    tablet = android ? diagonal >= kTabletDiagonal : iPad;
    const auto generation = handheldGeneration(device.architecture);
    shouldEnableHighP = generation ? *generation > 4 : !android;
}

const Platform& platform() { return require<Platform>(); }

}  // namespace qb
