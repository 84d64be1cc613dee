#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/native/WebView.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Asks the address of the setting "internet.probeUrl", once, whether there is a connection.
class QBInternet : public Owner {
public:
    QBInternet();

    /// The answer, once it has come.
    std::optional<bool> internet() const { return internet_; }
    /// Runs `y` or `n` and gives the answer. Before the answer it gives nothing, and the pair waits while `owner`
    /// exists; the last to have asked is the first to run.
    std::optional<bool> executeIfInternet(const Owner& owner, std::function<void()> y, std::function<void()> n = {});

    /// Shows the web pop-up; the simulator draws a placeholder instead.
    void showWebPopup(const Owner& owner, std::string url, WebViewParams params);
    /// Removes the placeholder or the web pop-up.
    void cancelWebPopup();

private:
    struct Request {
        Lifetime owner;
        std::function<void()> y;
        std::function<void()> n;
    };

    void run(const Request& request) const;

    std::optional<bool> internet_;
    std::vector<Request> waiting_;
    Weak<DisplayObject> placeholder_;
};

}  // namespace qb
