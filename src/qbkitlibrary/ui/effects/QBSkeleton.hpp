#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "qbkitlibrary/runtime/GameObjectCallbacks.hpp"

namespace qb {

class QBSkeleton;

/// A figure and what it can do.
struct SkeletonData {
    struct Animation {
        Millis duration{};
        std::function<void(Group& figure, double progress)> pose;  ///< Puts the parts as they are that far into it.
    };

    double width = 0;  ///< The size at which it was designed.
    double height = 0;
    std::function<void(Group& figure)> build;  ///< Inserts the parts.
    std::map<std::string, Animation> animations;
};

struct SkeletonConfig {
    /// A group of animations, and who wants to know when one of them starts.
    struct AnimationState {
        std::vector<std::string> animations;
        std::function<void(QBSkeleton&, const std::string& animation)> onStart;
    };

    SkeletonData data;
    std::map<std::string, AnimationState> animationStates;
    /// For how long the parts blend into the second animation when it follows the first; otherwise they jump.
    std::map<std::pair<std::string, std::string>, Millis> mixes;
    GameObjectConfig gameObject;
};

/// A figure that plays one named animation after another, for as long as it is started and not paused.
class QBSkeleton : public Group, public ConfiguredGameObject {
public:
    explicit QBSkeleton(SkeletonConfig config);

    /// Plays an animation at once, and forgets those that were waiting.
    void setAnimationByName(const std::string& name, bool loop);
    /// Plays an animation when those before it have run through once.
    void addAnimationByName(const std::string& name, bool loop);

    /// The animation that plays or was played last; empty before the first.
    const std::string& currentAnimation() const { return current_.name; }
    const SkeletonData& data() const { return config_.data; }

private:
    struct Request {
        std::string name;
        bool loops = false;
    };

    /// One number of a part, as the last animation left it.
    struct HeldValue {
        Ref<DisplayObject> part;
        double DisplayObject::*field;
        double value;
    };

    void play(Request request);
    void holdParts(const Group& group);
    void pose(const SkeletonData::Animation& animation, double progress);
    void advance();

    SkeletonConfig config_;
    Request current_;
    Millis played_{};
    std::deque<Request> waiting_;
    std::vector<HeldValue> mixFrom_;  // Empty unless a mix is under way.
    Millis mixTime_{};
    Millis mixed_{};
};

}  // namespace qb
