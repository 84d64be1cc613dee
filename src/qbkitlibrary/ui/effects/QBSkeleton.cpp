#include "qbkitlibrary/ui/effects/QBSkeleton.hpp"

#include <algorithm>

namespace qb {

QBSkeleton::QBSkeleton(SkeletonConfig config) : ConfiguredGameObject(config.gameObject), config_(std::move(config)) {
    if (data().build) data().build(*this);
    runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) {
        if (gameObject_state() == GameObjectState::kStateAlive && !current_.name.empty()) advance();
    });
}

void QBSkeleton::setAnimationByName(const std::string& name, bool loop) {
    waiting_.clear();
    play({name, loop});
}

void QBSkeleton::addAnimationByName(const std::string& name, bool loop) {
    current_.name.empty() ? play({name, loop}) : waiting_.push_back({name, loop});
}

void QBSkeleton::play(Request request) {
    const auto animation = data().animations.find(request.name);
    expect(animation != data().animations.end(), "ERROR : QBSkeleton : there is no animation '{}'", request.name);
    current_ = request;
    played_ = 0ms;
    if (animation->second.pose) animation->second.pose(*this, 0);
    for (const auto& [group, state] : config_.animationStates) {
        if (state.onStart && std::ranges::count(state.animations, request.name) > 0) state.onStart(*this, request.name);
    }
}

void QBSkeleton::advance() {
    const auto& animation = data().animations.at(current_.name);
    played_ += tickLength;
    const bool isThrough = hasReached(played_, animation.duration);
    if (animation.pose) animation.pose(*this, isThrough ? 1 : played_ / animation.duration);
    if (!isThrough) return;
    if (!waiting_.empty()) {
        const Request next = waiting_.front();
        waiting_.pop_front();
        play(next);
    } else if (current_.loops) {
        played_ -= animation.duration;
    }
}

}  // namespace qb
