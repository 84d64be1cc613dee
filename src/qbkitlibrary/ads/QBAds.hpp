#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qbkitlibrary/ads/AdConstants.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace engine {
struct HttpResponse;
}

namespace qb {

class NativeAdView;

struct IncentivizedOfferParams {
    /// Names the reward in the analytics event.
    std::string reward = "Unknown";
};

/// The game's one way to advertising. It fetches the store's ads list when it is built, and until that has come it
/// refuses every request.
class QBAds : public Owner {
public:
    static constexpr AnchorPoint topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr AnchorPoint centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr AnchorPoint bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    QBAds();

    /// Asks for a banner, unless one is asked for already. An interstitial and a suspension hide it again.
    void showBanner();
    void hideBanner();
    /// Whether a banner is asked for, be it loaded or not.
    bool showingBanner() const { return showingBanner_; }
    /// Sets where the banner's anchor point lies; a banner that is asked for is loaded anew there.
    void setBannerPosition(double x, double y);
    /// Sets the point by which the next banner is placed.
    void setBannerAnchorPoint(AnchorPoint anchorPoint = topLeft);

    /// True when an interstitial was shown, or is being fetched to be shown; false when the request was refused.
    bool showInterstitial(const std::string& screenTag);
    bool hasInterstitialReadyForScreen(const std::string& screenTag);
    /// Keeps an interstitial that is still being fetched from showing when it arrives.
    void ignorePendingInterstitial();

    /// The kinds of offer that could be shown now. Asking starts loading one when there is none.
    std::vector<IncentivizedOfferType> getIncentivizedOfferTypesAvaible();
    bool hasIncentivizedOfferAvailable() { return !getIncentivizedOfferTypesAvaible().empty(); }
    /// Shows an offer and reports whether it earned the reward. Without an available one nothing is called back.
    void showIncentivizedOffer(const std::function<void(bool completed)>& callback, IncentivizedOfferType offerType,
                               const IncentivizedOfferParams& params = {});

    /// The view of a native ad for that screen, or null when none is ready. The parameters go to its network.
    Ref<NativeAdView> createNative(const std::string& screenTag);
    Ref<NativeAdView> createNative(const std::string& screenTag, const Json& params);

    /// Whether a network offers a more-games page of its own.
    bool hasMoreGamesNetwork();
    void showMoreGames();

private:
    void init();
    void onListReceived(const HttpResponse& response);

    bool showingBanner_ = false;
};

inline QBAds& ads() { return require<QBAds>(); }

}  // namespace qb
