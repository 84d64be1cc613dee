/*
 * Runs web requests on one libcurl multi handle, driven by the frame event. add() puts a Transfer
 * into the list and starts it. On a frame, poll() lets libcurl work through pump(), which marks
 * finished transfers, then takes those that are over out of the list and answers them. wait()
 * pumps too but answers nothing, leaving that to the next poll().
 */
#include "engine/net/Http.hpp"

#include <algorithm>
#include <list>

#include "engine/Runtime.hpp"
#include "engine/net/Curl.hpp"
#include "engine/net/Transfer.hpp"

namespace engine {

/// The requests under way. Their answers are handed out in the order of the requests that are ready.
class Http::Transfers : public Owner {
public:
    Transfers() = default;
    ~Transfers() override {
        // Destroying a transfer takes its easy handle off the multi handle, so the list must be
        // emptied before multiCleanup().
        transfers_.clear();
        if (!multi_) return;
        curl()->multiCleanup(multi_);
        curl()->globalCleanup();
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    void add(HttpRequest request, Callback<HttpResponse> onResponse) {
        // libcurl holds the transfer's address, which a std::list keeps stable while other
        // elements come and go, and even through a splice.
        Transfer& transfer = transfers_.emplace_back(std::move(request), std::move(onResponse));
        if (!transfer.isOver()) transfer.start(multi());
        if (!poller_) poller_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { poll(); });
    }

    std::size_t count() const { return transfers_.size(); }

    void wait() {
        for (pump(); !std::ranges::all_of(transfers_, &Transfer::isOver); pump()) {
            if (multi_) curl()->multiPoll(multi_, nullptr, 0, 100, nullptr);
        }
    }

private:
    // Null when libcurl is missing or does not start, and Transfer::start() then fails the
    // request. Once multi_ is set, curl() cannot be null.
    CURLM* multi() {
        if (!multi_ && curl() && curl()->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl()->multiInit();
        return multi_;
    }

    void pump() {
        if (!multi_) return;
        int count = 0;
        curl()->multiPerform(multi_, &count);
        while (const CURLMsg* message = curl()->multiInfoRead(multi_, &count)) {
            Transfer::of(message->easy_handle).finish(message->data.result);
        }
    }

    void poll() {
        pump();
        // Set aside first, because an answer may start further requests.
        std::list<Transfer> over;
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // Stepped on before the splice, after which the moved element's iterator would walk on
            // through `over`.
            const auto transfer = next++;
            transfer->checkDeadline();
            if (transfer->isOver()) over.splice(over.end(), transfers_, transfer);
        }
        if (transfers_.empty()) poller_.remove();
        for (Transfer& transfer : over) transfer.answer();
    }

    CURLM* multi_ = nullptr;
    std::list<Transfer> transfers_;
    Listener poller_;
};

Http& http() { return require<Http>(); }

Http::Http() : transfers_(std::make_unique<Transfers>()) {}

Http::~Http() = default;

void Http::request(HttpRequest request, Callback<HttpResponse> onResponse) {
    transfers_->add(std::move(request), std::move(onResponse));
}

std::size_t Http::pendingCount() const { return transfers_->count(); }

void Http::waitForTransfers() { transfers_->wait(); }

}  // namespace engine
