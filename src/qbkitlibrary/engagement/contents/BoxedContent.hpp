#pragma once

#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace qb {

/// Followed by the name of a content that announces itself, and by "start" or "stop".
inline const Signal<> kQBContents{"QBContents"};

/// A prompt in a box that springs open over a dimmed screen, and shrinks away. Nothing on its stack can be touched
/// while the box moves, and nothing behind it for as long as it is there.
class BoxedContent : public QBContent {
public:
    /// Closes the box, leaves the stack and then calls back. Does nothing before the start, or a second time.
    void finish(const std::function<void()>& callback = {});
    /// Makes the controls and the back key stop acting.
    void deactivate();
    /// Whether it has started and has not been deactivated.
    bool isActive() const { return isActive_; }

protected:
    struct Manner {
        std::string announcedAs;    ///< Its name under `kQBContents`; without one it starts and stops unannounced.
        bool locksBackKey = false;  ///< While the box opens.
    };

    static constexpr Millis fadeTime = 200ms;

    BoxedContent(QBContentStack& contentStack, const ContentStylesheet& stylesheet, Manner manner);

    void onStart() override;
    void onStop() override;
    /// By default the back key closes the box.
    virtual void onBackKey() { finish(); }
    virtual void addBackKeyHandler();
    virtual void removeBackKeyHandler();

    /// What a button runs: the click and then the action, while the content is active.
    std::function<void()> buttonAction(std::function<void()> action);
    void playButtonSound() const;

    Group& boxGroup() const { return *boxGroup_; }
    const Weak<QBContentStack>& contentStack() const { return contentStack_; }

private:
    void endEntry();
    void leaveStack();
    void announce(const char* event) const;

    Weak<QBContentStack> contentStack_;
    Manner manner_;
    SoundRef buttonSound_;
    Ref<Group> boxGroup_;
    bool isActive_ = false;
    bool isOpening_ = false;
    bool canFinish_ = false;
};

}  // namespace qb
