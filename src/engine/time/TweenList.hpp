#pragma once

#include <vector>

#include "engine/time/Tween.hpp"

namespace engine {

/// The runtime's tweens, oldest first, so that of two that set one value the newer wins.
class TweenList {
public:
    TweenList() = default;
    ~TweenList();
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    Tween add(std::shared_ptr<detail::TweenState> tween);
    /// Advances by one tick every tween that was started before this tick.
    void step();
    void cancelAllOf(const DisplayObject& target);
    /// How many tweens are running, waiting or paused.
    std::size_t count() const;

    /// Set by a program that runs tweens of its own, so that `count` includes them.
    std::function<std::size_t()> countOthers;
    /// Set by a program that keeps track of every tween: hears each one as it is added.
    std::function<void(const Tween&)> onAdded;

private:
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine
