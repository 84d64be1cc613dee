/*
 * Keeps a list of reminders, mirrors it to a JSON file if one is given, and raises an event for a
 * reminder that comes due. Edits pass through `makeChange`, which applies them and calls `save`.
 * While the file could not be read, `save` tries `load` again and writes nothing until that
 * succeeds, so unread reminders are not overwritten. A frame listener, added once there is
 * something to wait for, drives the delivery.
 */
#include "engine/native/Notifications.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Json.hpp"
#include "engine/files/Files.hpp"

namespace engine {
namespace {

// The wall clock counts nanoseconds in 64 bits, and overflows in the 23rd century.
constexpr Seconds furthestNotification = std::chrono::years(100);

// Bounds the delay before the cast, which could overflow otherwise: -5 seconds means now, and 200
// years become 100. A NaN fails the comparison and also counts as 100 years.
WallTime afterNow(Seconds delay) {
    const Seconds bounded = delay < furthestNotification ? std::max(delay, Seconds::zero()) : furthestNotification;
    return wallNow() + std::chrono::duration_cast<WallTime::duration>(bounded);
}

Json pendingToJson(const NotificationSchedule::Pending& pending) {
    const Notification& notification = pending.notification;
    Json json{{"due", Seconds(pending.due.time_since_epoch()).count()},
              {"alert", notification.alert},
              {"custom", notification.custom}};
    // An unset badge or sound gets no key, which `notificationFromJson` reads back as unset.
    if (notification.badge) json["badge"] = *notification.badge;
    if (notification.sound) json["sound"] = *notification.sound;
    return json;
}

Notification notificationFromJson(const Json& json) {
    // `at` throws for a missing key, which `load` catches and treats as damage.
    Notification notification{.alert = json.at("alert"), .custom = json.at("custom")};
    if (json.contains("badge")) notification.badge = json["badge"].get<int>();
    if (json.contains("sound")) notification.sound = json["sound"].get<std::string>();
    return notification;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::optional<FileRef> file) : file_(std::move(file)) { load(); }

NotificationId NotificationSchedule::schedule(WallTime due, Notification notification) {
    makeChange([added = Pending{++lastId_, due, std::move(notification)}](auto& pending) { pending.push_back(added); });
    watchClock();
    return lastId_;
}

NotificationId NotificationSchedule::schedule(Seconds fromNow, Notification notification) {
    return schedule(afterNow(fromNow), std::move(notification));
}

void NotificationSchedule::cancel(NotificationId id) {
    if (std::ranges::none_of(pending_, [id](const Pending& pending) { return pending.id == id; })) return;
    makeChange([id](auto& pending) { std::erase_if(pending, [id](const Pending& one) { return one.id == id; }); });
}

void NotificationSchedule::cancelAll() {
    // While the file is unread an empty list proves nothing, so the clearing must still be
    // recorded for the reminders in the file.
    if (isRead_ && pending_.empty()) return;
    makeChange([](auto& pending) { pending.clear(); });
}

void NotificationSchedule::makeChange(const Change& change) {
    change(pending_);
    // This must come before `save`, whose `load` replaces `pending_` and replays these changes. If
    // the file holds A and B is added while it is unread, a later load reads A, replays the
    // addition and ends with A and B.
    if (!isRead_) unreadChanges_.push_back(change);
    save();
}

void NotificationSchedule::watchClock() {
    if (clockWatch_ || pending_.empty()) return;
    clockWatch_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { deliverDue(); });
}

void NotificationSchedule::deliverDue() {
    if (pending_.empty()) return clockWatch_.remove();
    // At most one reminder is delivered a frame, the earliest first; of two due at the same time,
    // the one that stands first in the list.
    const auto next = std::ranges::min_element(pending_, {}, &Pending::due);
    if (next->due > wallNow()) return;
    const NotificationEvent event{.notification = next->notification, .isApplicationActive = true};
    // The event holds its own copy because this erases the entry `next` points to. Cancelling
    // first also means that listeners find the reminder already gone from the list.
    cancel(next->id);
    runtime().raiseEvent(event);
}

void NotificationSchedule::load() {
    const FileContent content = file_ ? files().read(file_->filename, file_->baseDir) : FileContent{};
    // A missing file counts as an empty list, but any other error leaves `isRead_` false, so that
    // the next change tries again.
    if (content.error && !content.error->isNotFound()) {
        print("WARNING : NotificationSchedule - cannot read '{}': {}", file_->filename, content.error->reason);
        return;
    }
    std::vector<Pending> stored;
    std::size_t entriesRead = 0;
    bool isDamaged = false;
    try {
        const Json entries = content.bytes.empty() ? Json::array() : Json::parse(content.bytes);
        isDamaged = !entries.is_array();
        for (const Json& entry : isDamaged ? Json::array() : entries) {
            const Seconds left = Seconds(entry.at("due").get<double>()) - wallNow().time_since_epoch();
            // Entries whose time has passed are dropped, yet they are counted below, so that the
            // warning gives the position in the file: if the third entry is the first bad one, it
            // says 3.
            if (left > Seconds::zero()) stored.push_back({++lastId_, afterNow(left), notificationFromJson(entry)});
            ++entriesRead;
        }
    } catch (const Json::exception&) {
        isDamaged = true;
    }
    // The reminders read before the damage are kept.
    if (isDamaged && entriesRead == 0) {
        print("WARNING : NotificationSchedule - '{}' is damaged; its reminders are lost", file_->filename);
    } else if (isDamaged) {
        print("WARNING : NotificationSchedule - '{}' is damaged; the reminders from its entry {} on are lost",
              file_->filename, entriesRead + 1);
    }
    for (const Change& change : std::exchange(unreadChanges_, {})) change(stored);
    pending_ = std::move(stored);
    isRead_ = true;
    watchClock();
}

void NotificationSchedule::save() {
    if (!isRead_) load();
    if (!file_ || !isRead_) return;
    Json list = Json::array();
    for (const Pending& pending : pending_) list.push_back(pendingToJson(pending));
    // By default `dump` throws on text that is not valid UTF-8; this handler puts a replacement
    // character there instead.
    const std::string text = list.dump(-1, ' ', false, Json::error_handler_t::replace);
    const auto error = files().replace(file_->filename, file_->baseDir, text);
    if (error) print("WARNING : NotificationSchedule - cannot write '{}': {}", file_->filename, error->reason);
}

}  // namespace engine
