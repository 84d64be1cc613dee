#pragma once

#include "qbkitlibrary/ads/mediation/Mediation.hpp"

namespace qb {

/// Shows one banner at a time, from a network that is drawn anew at each rotation. One load is outstanding at most.
class QBBanner : public Mediation {
public:
    QBBanner();

    /// Requests a banner from that network or from a drawn one; during a load, once that load has answered.
    void showBanner(std::optional<std::string> key = {});
    /// Hides the banner, and cancels whatever is outstanding.
    void hideBanner();

    /// These count from the next request on.
    void setBannerPosition(Point position) { position_ = position; }
    void setAnchorPoint(AnchorPoint point) { anchorPoint_ = point; }
    void setConfiguration(const BannerConfig& config) { config_ = config; }

private:
    /// A request that a network has not settled yet.
    struct Load {
        int number = 0;
        bool isCanceled = false;
        bool hasFailed = false;
    };

    AdCallbacks networkCallbacks() override;
    void onAnswer(int loadNumber, bool loaded);
    void settle(bool loaded);
    void startRotation();
    void startBackfill();

    BannerConfig config_;
    Point position_;
    AnchorPoint anchorPoint_;

    std::string currentNetwork_;
    bool hasActiveBanner_ = false;
    std::optional<Load> load_;
    int loadCount_ = 0;
    std::optional<std::string> nextRequest_;
    std::set<std::string> usedBackfill_;
};

}  // namespace qb
