#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Owner.hpp"
#include "engine/base/Time.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/files/FileRef.hpp"

namespace engine {

/// What a local or a pushed notification says.
struct Notification {
    std::string alert;
    std::optional<int> badge;
    std::optional<std::string> sound;
    std::map<std::string, std::string> custom;  ///< Comes back with the notification.

    bool operator==(const Notification&) const = default;
};

/// Raised on the runtime when a notification arrives, or when the push service has registered the device.
struct NotificationEvent {
    enum class Type { local, remote, remoteRegistration };

    Type type = Type::local;
    Notification notification;
    bool isApplicationActive = false;  ///< False when it arrived while the application was in the background.
    std::optional<std::string> token;  ///< The device token of a registration.
};

using NotificationId = int;

/// The local notifications that are still to come. One that falls due raises a `NotificationEvent`.
class NotificationSchedule : public Owner {
public:
    struct Pending {
        NotificationId id = 0;
        WallTime due;
        Notification notification;
    };

    /// With a file the schedule outlives the application; what fell due between two runs is dropped. While the file
    /// cannot be read (for another reason than its absence) it is not written over: the changes are kept, and made on
    /// what it holds once a later change finds it readable.
    explicit NotificationSchedule(std::optional<FileRef> file = {});

    NotificationId schedule(WallTime due, Notification notification);
    /// Schedules for that long from now.
    NotificationId schedule(Seconds fromNow, Notification notification);
    void cancel(NotificationId id);
    void cancelAll();

    /// In the order of their scheduling.
    const std::vector<Pending>& pending() const { return pending_; }

private:
    using Change = std::function<void(std::vector<Pending>& pending)>;

    void watchClock();
    void deliverDue();
    /// Makes the change, keeps it while the file is unread, and saves.
    void makeChange(const Change& change);
    void load();
    void save();

    std::optional<FileRef> file_;
    std::vector<Pending> pending_;
    bool isRead_ = false;
    std::vector<Change> unreadChanges_;
    NotificationId lastId_ = 0;
    Listener clockWatch_;
};

}  // namespace engine
