#pragma once

#include <functional>
#include <string>

#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"

namespace qb {

class QBContentStack;

/// A modal screen on a `QBContentStack`. Its constructor takes the stack first, then its own parameters.
///
/// One that animates is hidden until it starts, locks the stack's touches while it moves, and ends by calling the
/// stack's `popOrStopContent` before its completion callback.
class QBContent : public Group, public GameObject {
public:
    /// How far beyond the screen the lockers of contents and stacks reach.
    static constexpr double lockMargin = 8;

    using GameObject::GameObject;

    /// The stack on which the content lies; null before it is pushed and after it is popped.
    QBContentStack* currentContentStack() const;

    /// Starts a tween that pauses and stops with the content, in place of the one under the same id.
    void performTransition(Weak<DisplayObject> object, TweenParams params, std::optional<ControlId> id = {}) {
        transitionTo(std::move(object), std::move(params), std::move(id));
    }

private:
    friend class QBContentStack;

    Weak<QBContentStack> currentContentStack_;
};

/// How to build a content when its turn comes. An empty one, or one that gives null, stands for `QBDefaultContent`.
using ContentConfig = std::function<Ref<QBContent>(QBContentStack&)>;

/// A content of that class; the arguments go to its constructor, after the stack.
template <std::derived_from<QBContent> Kind, class... Args>
ContentConfig content(Args... args) {
    return [args...](QBContentStack& stack) { return std::make_shared<Kind>(stack, args...); };
}

/// What lies under the module path of a kind of content.
template <class... Args>
using ContentKind = std::function<ContentConfig(Args...)>;

/// Puts a class of content under a module path, for callers that may not know the class.
template <std::derived_from<QBContent> Kind, class... Args>
void defineContent(const std::string& path) {
    require<QBRequire>().define(
        path, [](const std::string&) { return std::make_shared<ContentKind<Args...>>(content<Kind, Args...>); });
}

/// The content under a module path, or the default content when no kind that takes these arguments lies there.
template <class... Args>
ContentConfig contentAt(const std::string& path, Args... args) {
    const auto kind = require<QBRequire>().load<ContentKind<Args...>>(path);
    return kind ? (*kind)(std::move(args)...) : ContentConfig{};
}

}  // namespace qb
