#pragma once

#include <functional>
#include <map>

#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// An interstitial that is a downloaded web page, shown by the native side.
class WPHtmlInterstitial : public Owner {
public:
    struct Page {};
    /// Hears the prepared page, or null after a failure.
    using OnPrepared = std::function<void(bool success, const Page* page)>;

    /// The one instance for that id.
    static WPHtmlInterstitial& getInstance(const std::string& id);

    explicit WPHtmlInterstitial(std::string id) : name_(std::move(id)) {}
    const std::string& name() const { return name_; }

    /// Sets the page's address. `onClose` hears of the next closing only.
    bool init(std::string url, const std::function<void()>& onClose = {});
    /// Downloads the page, unless it is held already.
    void prepareInterstitial(OnPrepared callback);
    /// Shows the page, which stays prepared.
    void displayInterstitial() const;
    /// The held page, or null.
    const Page* getPreparedInterstitial() const { return page_ ? &*page_ : nullptr; }
    /// A page never goes stale.
    bool validateCache(const Page&) const { return true; }

private:
    FileRef pageFile() const;

    std::string name_;
    std::string url_;
    std::optional<Page> page_;
};

}  // namespace qb
