#pragma once

#include "engine/base/Owner.hpp"

namespace engine {
struct NotificationEvent;
struct SystemEvent;
}  // namespace engine

namespace qb {

class QBAnalytics;

/// Reports how the application came to be opened, by a notification or by another game's link, and after how long.
class AppOpenings : public engine::Owner {
public:
    explicit AppOpenings(QBAnalytics& analytics);

private:
    void onSystemEvent(const engine::SystemEvent& event);
    void onNotification(const engine::NotificationEvent& event);

    QBAnalytics& analytics_;
};

}  // namespace qb
