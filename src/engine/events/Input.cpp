/*
 * Queues reports as they come and works through them in deliver. Finger reports become touch
 * events with ids of their own, and a touch that ends without having strayed also makes a tap. The
 * contacts are the fingers that are down; later reports of a finger without one are ignored.
 */
#include "engine/events/Input.hpp"

#include <cmath>
#include <utility>

#include "engine/Runtime.hpp"
#include "engine/display/Stage.hpp"

namespace engine {
namespace {

constexpr double tapReach = 10;
constexpr Millis doubleTapTime = 300ms;

bool isWithinTapReach(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= tapReach; }

}  // namespace

void Input::touch(TouchPhase phase, Point position, Finger finger) {
    // Looks back for this finger's latest report and overwrites it if it is a move: moves to 5, 8
    // and 12 between two deliveries leave only 12. A report of another phase must stay, so it ends
    // the search.
    for (auto report = queue_.rbegin(); phase == TouchPhase::moved && report != queue_.rend(); ++report) {
        auto* earlier = std::get_if<FingerReport>(&*report);
        if (!earlier || earlier->finger != finger) continue;
        if (earlier->phase != TouchPhase::moved) break;
        earlier->position = position;
        return;
    }
    queue_.emplace_back(FingerReport{phase, position, finger});
}

void Input::cancelTouches() {
    for (const auto& [finger, contact] : std::exchange(contacts_, {})) {
        TouchEvent event = contact.last.withPhase(TouchPhase::cancelled);
        event.time = now();
        stage().deliver(event);
    }
}

template <class Event>
void Input::deliverReport(const Event& event) {
    if (!stage().nativeLayer().raiseEvent(event)) runtime().raiseEvent(event);
}

void Input::deliver() {
    // Emptied first, so that reports queued by handlers wait for the next call instead of
    // disturbing this loop.
    for (const Report& report : std::exchange(queue_, {})) {
        std::visit([this](const auto& content) { deliverReport(content); }, report);
    }
}

void Input::deliverReport(const OrientationEvent& event) {
    orientation_ = event.type;
    runtime().raiseEvent(event);
}

void Input::deliverReport(const FingerReport& report) {
    const auto [x, y] = report.position;
    if (report.phase == TouchPhase::began && (isMultitouch || contacts_.empty())) {
        // A finger that is already down cannot begin again.
        if (!contacts_.emplace(report.finger, Contact{{.xStart = x, .yStart = y, .id = ++lastId_}}).second) return;
    } else if (report.phase == TouchPhase::began || !contacts_.contains(report.finger)) {
        return;
    }

    Contact& contact = contacts_.at(report.finger);
    contact.last.phase = report.phase;
    contact.last.x = x;
    contact.last.y = y;
    contact.last.time = now();
    // Once set it stays set: a finger that strays and comes back makes no tap.
    contact.hasStrayed |= !isWithinTapReach(report.position, contact.last.start());

    // A copy, because the contact may be erased before the event is delivered.
    const auto [event, hasStrayed] = contact;
    if (event.isOver()) contacts_.erase(report.finger);
    stage().deliver(event);
    if (event.phase == TouchPhase::ended && !hasStrayed) tapAt(report.position);
}

void Input::tapAt(Point position) {
    // Measured from the previous tap, not the first: taps in one place at 0, 250 and 500 ms count
    // 1, 2 and 3.
    const bool repeats = lastTap_ && now() - lastTap_->time <= doubleTapTime &&
                         isWithinTapReach(position, {lastTap_->event.x, lastTap_->event.y});
    const TapEvent event{.x = position.x, .y = position.y, .numTaps = repeats ? lastTap_->event.numTaps + 1 : 1};
    lastTap_ = Tap{event, now()};
    stage().deliver(event);
}

}  // namespace engine
