#pragma once

#include "qbkitlibrary/ads/mediation/NetworkOrdering.hpp"

namespace qb {

/// One try at getting an ad from a list of networks. Each network is joined by the next when it fails or is slow, so
/// several may be loading side by side, and several may succeed.
struct CachingPass {
    /// Which of a pass's outcomes are reported.
    enum class Reports { first, every };

    /// After this a network that has not answered is joined by the next.
    Millis timeToTryNext{};
    Millis prepareTimeLimit{};  ///< A network that is silent for so long has failed.
    /// When it is set, an ad that is bound to another screen is no answer.
    std::optional<std::string> screenTag;
    Reports reports = Reports::first;

    /// Asks one network, on a later tick.
    std::function<void(AdNetwork&, AdAnswer)> prepare;
    /// Takes every ad that comes, also after the pass has been reported.
    std::function<void(const AdRef&)> onPrepared;
    std::function<void(bool success)> onComplete;
};

/// Runs a pass on a new draw of the ordering, while `owner` exists. False, and no report, when the draw has no network.
[[nodiscard]] bool startCachingPass(const Owner& owner, NetworkOrdering& ordering, CachingPass pass);

}  // namespace qb
