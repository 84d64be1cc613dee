/*
 * Keeps handlers for the back key in order, top first, and calls just the top one when the key is
 * released. onStart connects the list to key events; each insertion and each release first clears
 * out handlers whose owners are gone. A lock on the list itself or on the shared module silences
 * the handlers, yet the key still counts as handled. The question about leaving is an ordinary
 * entry, owned by one shared object.
 */
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

#include <algorithm>
#include <limits>

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"

namespace qb {
namespace {

// One for all lists, so that the question is on the screen at most once.
class ExitConfirmation : public Owner {
public:
    void confirmExitApp() {
        // Sets the flag and tests its old value in one step, so a second press while the alert is
        // open does nothing.
        if (std::exchange(isOpen_, true)) return;
        const auto onClose = [this](const AlertEvent& event) {
            // Cleared whatever the answer, so that the question can be asked again.
            isOpen_ = false;
            if (event.index == 1) native().requestExit();
        };
        native().showAlert({i18n().t("QBBackKeyListenerExitTitle"),
                            i18n().t("QBBackKeyListenerExitDescription"),
                            {i18n().t("QBBackKeyListenerConfirmExit"), i18n().t("QBBackKeyListenerCancelExit")}},
                           {*this, onClose});
    }

    void insertInto(BackKeyListeners& list, int index) {
        // The confirmation is itself the owner, which is how removeConfirmExit finds the entry
        // later.
        list.insertBackKeyListener(
            *this, [this] { confirmExitApp(); }, index);
    }

private:
    bool isOpen_ = false;
};

}  // namespace

void BackKeyListeners::insertBackKeyListener(const Owner& owner, std::function<void()> handler, int index) {
    // Comes first so that the position counts living handlers only.
    dropLapsedHandlers();
    // Positions start at 1 and are clamped: with three handlers, 1 goes on top, 0 does too, and 10
    // goes below the third.
    const auto above = std::clamp<std::ptrdiff_t>(index - 1, 0, std::ssize(listeners_));
    listeners_.insert(listeners_.begin() + above, {&owner, std::move(handler)});
}

void BackKeyListeners::removeBackKeyListener(const Owner& owner) {
    // The search runs from the top and stops at the first match, so an owner's other entries stay.
    const auto found = std::ranges::find(listeners_, &owner, [](const Entry& entry) { return entry.owner.get(); });
    if (found != listeners_.end()) listeners_.erase(found);
}

void BackKeyListeners::addBackKeyListener(const Owner& owner, std::function<void()> handler) {
    removeBackKeyListener();
    insertBackKeyListener(owner, std::move(handler));
}

void BackKeyListeners::addHomeBackKeyListener() {
    // The largest index is clamped to the end of the list, whatever its length.
    require<ExitConfirmation>().insertInto(*this, std::numeric_limits<int>::max());
}

void BackKeyListeners::addConfirmExit() { require<ExitConfirmation>().insertInto(*this, 1); }

// Both ways of adding the question use the same owner, so this removes the topmost one however it
// was added.
void BackKeyListeners::removeConfirmExit() { removeBackKeyListener(require<ExitConfirmation>()); }

void BackKeyListeners::onStart() {
    keyListener_ =
        runtime().addEventListener<KeyEvent>(*this, [this](const KeyEvent& event) { return backKeyListener(event); });
}

bool BackKeyListeners::backKeyListener(const KeyEvent& event) {
    // On the simulator the letter b stands in for the back key.
    const bool isBackKey = event.keyName == "back" || (event.keyName == "b" && platform().simulator);
    // Reacting to the release alone gives one call for each press.
    if (!isBackKey || event.phase != KeyEvent::Phase::up) return false;
    dropLapsedHandlers();
    if (!listeners_.empty() && !isLocked() && !QBBackKeyListeners::isLocked()) {
        // A copy: most handlers take themselves off the list.
        const auto handler = listeners_.front().handler;
        handler();
    }
    // True even when locked or empty, so the key is reported as handled either way.
    return true;
}

void BackKeyListeners::dropLapsedHandlers() {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace qb
