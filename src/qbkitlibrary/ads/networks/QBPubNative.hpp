#pragma once

#include "qbkitlibrary/ads/AdNetwork.hpp"
#include "qbkitlibrary/ads/networks/PubNativeClient.hpp"

namespace qb {

/// The native-ad network. Its parameters are `app_token` and `screens`: for each screen tag, the `icon_size` at which
/// the icon is shown and any further request `parameters`.
class QBPubNative : public AdNetwork {
public:
    /// Only the first parameters that have a token count.
    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;

    void prepareNative(const std::string& screenTag, AdAnswer answer) override;
    /// The impression counts when the view is made, not when it is seen.
    Ref<NativeAdView> createNative(const AdRef& prepared, const std::string& screenTag, const Json& params) override;

private:
    struct ScreenSettings {
        Size iconSize;
        PubNativeClient::Parameters parameters;
    };

    static std::optional<ScreenSettings> readScreenSettings(const Json& entry);
    PubNativeClient::Parameters requestParameters(const ScreenSettings& screen) const;

    std::optional<std::string> appToken_;
    /// Those that have a usable icon size.
    std::map<std::string, ScreenSettings> screens_;
    PubNativeClient client_;
};

}  // namespace qb
