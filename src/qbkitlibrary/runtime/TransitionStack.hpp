#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/time/TweenList.hpp"
#include "qbkitlibrary/runtime/QBTransitionImproved.hpp"
#include "qbkitlibrary/runtime/RunningTransition.hpp"

namespace qb {

/// Every tween, oldest first, so that of two that set one value the newer wins.
class TransitionStack : public Owner {
public:
    TransitionStack() {
        runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto& event) { enterFrame(event.time); });
        runtime().tweens().countOthers = [self = Weak(this)] { return self ? self->count() : 0; };
    }

    TransitionHandle add(const Owner& owner, TransitionTarget target, TransitionParams&& params) {
        transitions_.push_back(std::make_shared<RunningTransition>(owner, std::move(target), std::move(params)));
        return TransitionHandle(transitions_.back());
    }

    void applyNewestFirst(void (TransitionHandle::*action)() const) const {
        // A callback may append, but only the frame takes tweens out.
        for (std::size_t index = transitions_.size(); index-- > 0;) (TransitionHandle(transitions_[index]).*action)();
    }

    std::size_t count() const {
        return transitions_.size() - std::ranges::count_if(transitions_, &RunningTransition::hasEnded);
    }

private:
    void enterFrame(Millis time) {
        bool hasAnyEnded = false;
        // NOLINTNEXTLINE(modernize-loop-convert): a transition may start others, which would move the list
        for (std::size_t index = 0, count = transitions_.size(); index < count; ++index) {
            RunningTransition& transition = *transitions_[index];
            if (!transition.hasEnded()) transition.enterFrame(time);
            hasAnyEnded |= transition.hasEnded();
        }
        if (hasAnyEnded) dropEnded();
    }

    void dropEnded() {
        // Destroyed only once the list is whole again: what a tween's callbacks captured may start tweens as it goes.
        std::vector<std::shared_ptr<RunningTransition>> ended;
        for (auto& transition : transitions_) {
            if (transition->hasEnded()) ended.push_back(std::move(transition));
        }
        std::erase(transitions_, nullptr);
    }

    std::vector<std::shared_ptr<RunningTransition>> transitions_;
};

}  // namespace qb
