#pragma once

#include <functional>
#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The older, simpler interface of an interstitial, outside the mediation. As it stands it does nothing.
class QBInterstitialModule : public virtual Owner {
public:
    using Handler = std::function<void()>;
    using LoadedCallback = std::function<void(bool loaded)>;

    // Handlers are taken by value, for an implementation keeps them; these defaults merely drop them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// Exactly one of the handlers hears how each shown interstitial has ended.
    virtual void init(const Json& /*networkParams*/, Handler /*didClick*/, Handler /*didClose*/) {}
    /// Shows an interstitial, and says whether one could be loaded.
    virtual void showInterstitial(const std::string& /*screenTag*/, LoadedCallback) {}
    /// Loads one ahead of time.
    virtual void cacheScreen(const std::string& /*screenTag*/) {}
    virtual void adsEnabled(bool) {}
    // NOLINTEND(performance-unnecessary-value-param)
};

}  // namespace qb
