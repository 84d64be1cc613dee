#pragma once

#include "qbkitlibrary/ads/AdNetwork.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"

namespace qb {

/// The one ad that a plug-in has loaded, and who waits to hear of it.
struct AdSlot {
    AdRef ad;
    /// Of the last request that reached the plug-in. It hears every later report too.
    AdAnswer loadedCallback;

    /// Answers at once with the held ad, or with none when none can be loaded. Otherwise keeps the answer for later,
    /// and says that loading has to start.
    [[nodiscard]] bool request(AdAnswer answer, bool canLoad) {
        if (ad || !canLoad) {
            answer(AdRef(ad));
            return false;
        }
        loadedCallback = std::move(answer);
        return true;
    }

    /// Takes the plug-in's report. A new ad replaces the held one; a failure leaves that alone.
    void onLoaded(bool loaded) {
        if (loaded) ad = std::make_shared<Ad>();
        if (const AdAnswer answer = loadedCallback) safeCall(answer, loaded ? ad : nullptr);
    }

    /// Empties the slot if it holds that ad, and says whether it did.
    bool take(const AdRef& wanted) {
        if (!ad || ad != wanted) return false;
        ad.reset();
        return true;
    }
};

}  // namespace qb
