/*
 * Asks ad networks for an ad one after another, letting them overlap when one is slow.
 * startCachingPass copies a fresh draw into a RunningPass that all attempts share, and each
 * PrepareAttempt takes one network off the front of it. An attempt ends with its ad, its failure
 * or its time limit, and hands on to the next network at most once. Everything runs through
 * timers, so no answer arrives before startCachingPass has returned.
 */
#include "qbkitlibrary/ads/mediation/CachingPass.hpp"

#include <deque>

#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {
namespace {

struct RunningPass {
    Weak<const Owner> owner;
    CachingPass rules;
    std::deque<AdNetwork*> backfill;
    bool isReported = false;

    void report(bool success) {
        // The exchange marks the pass as reported and yields the earlier state, so the first
        // outcome gets through in either mode, and later ones only under Reports::every.
        if (std::exchange(isReported, true) && rules.reports == CachingPass::Reports::first) return;
        rules.onComplete(success);
    }
};

/// One network's turn in a pass. Its timers and the network's stored answer keep it alive.
class PrepareAttempt : public std::enable_shared_from_this<PrepareAttempt> {
public:
    PrepareAttempt(std::shared_ptr<RunningPass> pass, AdNetwork& network) : pass_(std::move(pass)), network_(network) {}

    /// Gives the next network its turn, and says whether there was one.
    static bool startNext(const std::shared_ptr<RunningPass>& pass) {
        if (pass->backfill.empty()) return false;
        AdNetwork& network = *pass->backfill.front();
        // Taken off before the attempt starts, so no two attempts of a pass get the same list
        // entry.
        pass->backfill.pop_front();
        std::make_shared<PrepareAttempt>(pass, network)->start();
        return true;
    }

private:
    void start() {
        // The timers and the answer callback hold this handle, as nothing else owns the attempt
        // once startNext has returned.
        const auto self = shared_from_this();
        const Owner& owner = *pass_->owner;
        tryNextTimer_ = QBTimer::performWithDelay(owner, pass_->rules.timeToTryNext, [self] { self->tryNext(); });
        abandonTimer_ = QBTimer::performWithDelay(owner, pass_->rules.prepareTimeLimit, [self] { self->end(nullptr); });
        QBTimer::performWithDelay(owner, 0ms, [self] {
            self->pass_->rules.prepare(self->network_, [self](const AdRef& ad) { self->end(ad); });
        });
    }

    void tryNext() {
        // Called both by the timer and by a failure. A slow network that is joined by the next and
        // then fails must not start a third one.
        if (!hasSuccessor_) hasSuccessor_ = startNext(pass_);
    }

    bool isForAnotherScreen(const Ad& ad) const {
        return pass_->rules.screenTag && ad.screen && ad.screen != pass_->rules.screenTag;
    }

    void end(const AdRef& ad) {
        // An ad for another screen does not end the attempt: its timers run on, and a fitting ad
        // may still come. Once the owner is gone nothing is called, since the callbacks may point
        // into it.
        if (hasEnded_ || !pass_->owner || (ad && isForAnotherScreen(*ad))) return;
        const auto self = shared_from_this();  // What follows may let go of every other handle.
        hasEnded_ = true;
        tryNextTimer_.cancel();
        abandonTimer_.cancel();

        if (ad) {
            // Set before onPrepared, because whoever shows the ad later finds its network through
            // this field.
            ad->network = &network_;
            pass_->rules.onPrepared(ad);
            return pass_->report(true);
        }
        tryNext();
        // Only the end of the chain reports failure. With networks A and B, A's failure starts B
        // and stays silent, and B's failure is the one reported.
        if (!hasSuccessor_) pass_->report(false);
    }

    std::shared_ptr<RunningPass> pass_;
    AdNetwork& network_;
    PausableTimer tryNextTimer_;
    PausableTimer abandonTimer_;
    bool hasSuccessor_ = false;
    bool hasEnded_ = false;
};

}  // namespace

bool startCachingPass(const Owner& owner, NetworkOrdering& ordering, CachingPass pass) {
    // The list belongs to the ordering and is replaced by its next draw, hence the copy into
    // backfill below.
    const NetworkList& networks = ordering.generateNewOrderedNetworkList();
    return PrepareAttempt::startNext(std::make_shared<RunningPass>(
        RunningPass{.owner = owner, .rules = std::move(pass), .backfill = {networks.begin(), networks.end()}}));
}

}  // namespace qb
