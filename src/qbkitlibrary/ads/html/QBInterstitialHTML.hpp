#pragma once

#include "engine/net/Http.hpp"
#include "qbkitlibrary/ads/html/QBInterstitialModule.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace engine {
struct UrlRequest;
}

namespace qb {

/// An interstitial that is a downloaded web page, shown in the web pop-up. It is fetched once and then shown on every
/// request, whatever the screen tag.
class QBInterstitialHTML : public QBInterstitialModule {
public:
    /// Reads `requestUrl`, `requestType` ("GET" unless it is "POST") and `requestParams`.
    void init(const Json& networkParams, Handler didClick, Handler didClose) override;
    void showInterstitial(const std::string& screenTag, LoadedCallback loadedAdCallback) override;
    void cacheScreen(const std::string& screenTag) override;

    /// Keeps a flag for the caller; it has no bearing on what is shown.
    void interstitialEnabled(bool flag) { isEnabled_ = flag; }
    bool isEnabled() const { return isEnabled_; }

private:
    void fetchPage(const std::function<void()>& then);
    void showStoredPage();
    bool onLink(const UrlRequest& request);
    void removePage();
    void close(bool wasClick);

    HttpRequest request_;
    Handler clickCallback_;
    Handler closeCallback_;
    bool cached_ = false;
    bool isEnabled_ = false;
    Ref<Group> frame_;
    PausableTimer leaving_;
};

}  // namespace qb
