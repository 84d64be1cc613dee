#pragma once

#include <functional>
#include <vector>

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/runtime/QBTracker.hpp"

namespace qb {

/// A list of handlers of which the top one hears the device's back key, while the list is started.
///
/// A handler is known by its owner, and leaves the list when that is destroyed; so does a lock with its token.
class BackKeyListeners : public GameObject {
public:
    /// Inserts a handler at that position from the top; an owner may stand in the list more than once.
    void insertBackKeyListener(const Owner& owner, std::function<void()> handler, int index = 1);
    /// Removes the owner's topmost handler, if it has one.
    void removeBackKeyListener(const Owner& owner);
    /// Empties the list.
    void removeBackKeyListener() { listeners_.clear(); }
    /// Makes a handler the only one.
    void addBackKeyListener(const Owner& owner, std::function<void()> handler);

    /// Puts the question whether to leave the application at the bottom of the list.
    void addHomeBackKeyListener();
    /// Puts that question on top.
    void addConfirmExit();
    /// Each removes the topmost such question.
    void removeConfirmExit();
    void removeHomeBackKeyListener() { removeConfirmExit(); }

    /// While any token holds a lock, the key does nothing.
    void lock(const Owner& token) { tokens_.tracker_track(token); }
    void unlock(const Owner& token) { tokens_.tracker_untrack(token); }
    bool isLocked() const { return tokens_.tracker_isTracked(); }
    bool isLockedBy(const Owner& token) const { return tokens_.tracker_isTrackedBy(token); }
    /// A lock that needs no token of the caller's.
    void addBackKeyBlocker() { lock(blockerToken_); }
    void removeBackKeyBlocker() { unlock(blockerToken_); }

    /// Leaving the application needs no preparation.
    void addQuitAppEvent() {}
    void removeQuitAppEvent() {}

private:
    struct Entry {
        Weak<const Owner> owner;
        std::function<void()> handler;
    };

    void onStart() override;
    void onStop() override { keyListener_.remove(); }

    bool backKeyListener(const KeyEvent& event);
    void dropLapsedHandlers();

    std::vector<Entry> listeners_;
    QBTracker tokens_;
    Owner blockerToken_;
    Listener keyListener_;
};

/// The application's own list, which listens from its first use on.
namespace QBBackKeyListeners {

struct SharedInstance : BackKeyListeners {
    SharedInstance() { gameObject_start(); }

    QBTracker moduleTokens;
};

inline SharedInstance& getSharedInstance() { return require<SharedInstance>(); }

inline void insertBackKeyListener(const Owner& owner, std::function<void()> handler, int index = 1) {
    getSharedInstance().insertBackKeyListener(owner, std::move(handler), index);
}
inline void removeBackKeyListener(const Owner& owner) { getSharedInstance().removeBackKeyListener(owner); }
inline void removeBackKeyListener() { getSharedInstance().removeBackKeyListener(); }
inline void addBackKeyListener(const Owner& owner, std::function<void()> handler) {
    getSharedInstance().addBackKeyListener(owner, std::move(handler));
}
inline void addHomeBackKeyListener() { getSharedInstance().addHomeBackKeyListener(); }
inline void removeHomeBackKeyListener() { getSharedInstance().removeHomeBackKeyListener(); }
inline void addConfirmExit() { getSharedInstance().addConfirmExit(); }
inline void removeConfirmExit() { getSharedInstance().removeConfirmExit(); }
inline void addBackKeyBlocker() { getSharedInstance().addBackKeyBlocker(); }
inline void removeBackKeyBlocker() { getSharedInstance().removeBackKeyBlocker(); }
inline void addQuitAppEvent() {}
inline void removeQuitAppEvent() {}

/// These locks hold for every list, not only the shared one.
inline void lock(const Owner& token) { getSharedInstance().moduleTokens.tracker_track(token); }
inline void unlock(const Owner& token) { getSharedInstance().moduleTokens.tracker_untrack(token); }
inline bool isLocked() { return getSharedInstance().moduleTokens.tracker_isTracked(); }
inline bool isLockedBy(const Owner& token) { return getSharedInstance().moduleTokens.tracker_isTrackedBy(token); }

}  // namespace QBBackKeyListeners
}  // namespace qb
