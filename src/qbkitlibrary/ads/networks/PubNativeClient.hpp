#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Callback.hpp"
#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A native ad whose pictures have been downloaded.
struct PubNativeAd {
    FileRef icon;
    std::optional<FileRef> banner;
    std::string link;
    std::string impressionUrl;

    /// Opens the ad's link in the system.
    void open() const;
    /// Reports one impression to the network.
    void confirmImpression() const;
};

/// Fetches native ads from the address in the setting "ads.pubnativeUrl", which answers a GET with
///
///     {"ads": [{"icon_url": ..., "banner_url": ..., "click_url": ..., "impression_url": ...}]}
///
/// The banner and the impression address may be left out.
class PubNativeClient : public Owner {
public:
    using Parameters = std::map<std::string, std::string>;
    using Listener = Callback<std::optional<PubNativeAd>>;

    /// Sends the parameters with the device's facts. The listener hears the first ad whose link is a web or store
    /// address, once its pictures are on the disk; or nothing.
    void request(Parameters parameters, const Listener& listener);

private:
    void fetchPictures(const Json& entry, const Listener& listener);
    void download(const std::string& url, const Listener& listener, const std::function<void()>& then);
};

}  // namespace qb
