/*
 * Sends one probe request on construction and lets callers branch on its outcome. Until the answer
 * comes, `executeIfInternet` queues its pairs in `waiting_`; from then on it runs them at once.
 * The web pop-up is independent of this and goes either to the native side or to a drawn
 * rectangle.
 */
#include "qbkitlibrary/remote/QBInternet.hpp"

#include "engine/display/Shapes.hpp"
#include "engine/native/Native.hpp"
#include "engine/net/Http.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"

namespace qb {

QBInternet::QBInternet() {
    const auto onAnswer = [this](const HttpResponse& response) {
        internet_ = !response.isError;
        // The queue is moved out and `internet_` is already set, so an operation that calls
        // `executeIfInternet` again runs directly and does not change the vector being walked.
        for (auto waiting = std::exchange(waiting_, {}); !waiting.empty(); waiting.pop_back()) {
            guarded([&] { run(waiting.back()); });
        }
    };
    http().request({.url = hostSetting("internet.probeUrl")}, {*this, onAnswer});
}

std::optional<bool> QBInternet::executeIfInternet(const Owner& owner, std::function<void()> y,
                                                  std::function<void()> n) {
    Request request{owner.lifetime(), std::move(y), std::move(n)};
    if (internet_) {
        run(request);
    } else {
        waiting_.push_back(std::move(request));
    }
    return internet_;
}

void QBInternet::run(const Request& request) const {
    // Reads `internet_` without a check, so `run` may be called only once the answer is there.
    const auto& operation = *internet_ ? request.y : request.n;
    if (operation && !request.owner.expired()) operation();
}

void QBInternet::showWebPopup(const Owner& owner, std::string url, WebViewParams params) {
    if (!platform().simulator) return native().showWebPopup(owner, std::move(url), std::move(params));
    if (placeholder_) placeholder_->removeSelf();
    const auto placeholder = newRect(params.area.center(), params.area.size());
    placeholder->setFillColor(Color::bytes(100, 100, 100));
    placeholder_ = placeholder;
}

void QBInternet::cancelWebPopup() {
    // Outside the simulator `placeholder_` is never set, so the call goes to the native side.
    if (placeholder_ && !placeholder_->isRemoved()) {
        placeholder_->removeSelf();
    } else {
        native().cancelWebPopup();
    }
}

}  // namespace qb
