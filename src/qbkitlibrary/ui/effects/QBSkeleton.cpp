#include "qbkitlibrary/ui/effects/QBSkeleton.hpp"

#include <algorithm>
#include <cmath>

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
    mixFrom_.clear();
    if (const auto mix = config_.mixes.find({current_.name, request.name}); mix != config_.mixes.end()) {
        mixTime_ = mix->second;
        holdParts(*this);
    }
    current_ = request;
    played_ = mixed_ = 0ms;
    pose(animation->second, 0);
    for (const auto& [group, state] : config_.animationStates) {
        if (state.onStart && std::ranges::count(state.animations, request.name) > 0) state.onStart(*this, request.name);
    }
}

void QBSkeleton::holdParts(const Group& group) {
    for (const auto& part : group.children()) {
        for (const auto field : {&DisplayObject::x, &DisplayObject::y, &DisplayObject::xScale, &DisplayObject::yScale,
                                 &DisplayObject::rotation, &DisplayObject::alpha}) {
            mixFrom_.push_back({part, field, *part.*field});
        }
        if (const auto* limb = dynamic_cast<const Group*>(part.get())) holdParts(*limb);
    }
}

void QBSkeleton::pose(const SkeletonData::Animation& animation, double progress) {
    if (animation.pose) animation.pose(*this, progress);
    if (hasReached(mixed_, mixTime_)) mixFrom_.clear();
    for (const auto& [part, field, value] : mixFrom_) *part.*field = std::lerp(value, *part.*field, mixed_ / mixTime_);
}

void QBSkeleton::advance() {
    const auto& animation = data().animations.at(current_.name);
    played_ += tickLength;
    mixed_ += tickLength;
    const bool isThrough = hasReached(played_, animation.duration);
    pose(animation, isThrough ? 1 : played_ / animation.duration);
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
