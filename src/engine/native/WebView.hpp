#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/base/Owner.hpp"
#include "engine/files/FileRef.hpp"

namespace engine {

/// An address that a web view is about to load, or has failed to load.
struct UrlRequest {
    static constexpr int cancelled = -999;  ///< The error code of a load that gave way to another.
    static constexpr int unsupported = -1002;

    std::string url;
    std::optional<int> errorCode;
};

struct WebViewParams {
    Bounds area;  ///< In content coordinates.
    bool hasBackground = true;
    /// Says whether an address may load; it may destroy the view. Without it every address loads.
    std::function<bool(const UrlRequest&)> onUrlRequest;
};

/// A page of the web, shown above the whole stage until the view is destroyed.
class WebView : public Owner {
public:
    explicit WebView(WebViewParams params) : params_(std::move(params)) {}

    /// Loads an address. The listener hears of it on the next tick, as it hears of every link that is followed.
    void request(std::string url);

    const WebViewParams& params() const { return params_; }

protected:
    /// Shows an address that the listener has allowed.
    virtual void load(const std::string& url) = 0;

    /// Asks the listener about an address, and loads it if it may.
    void navigate(const std::string& url);
    /// Tells the listener of a failed load. The view may be gone afterwards.
    void fail(const std::string& url, int errorCode) { ask({url, errorCode}); }

private:
    bool ask(const UrlRequest& request);

    WebViewParams params_;
};

/// The "file://" address of a file; empty when there can be no such file.
std::string fileUrl(const FileRef& file);

}  // namespace engine
