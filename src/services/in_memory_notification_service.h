// The desktop's notification service: there is no system tray to post to, so the schedule is
// kept in memory. The platform id is the requested id, so ids are the same on every run and a
// new reminder of a kind replaces the pending one of that kind.
#pragma once

#include "services/notification_service.h"

#include <vector>

class InMemoryNotificationService : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Delivers, in firing order, every pending notification due at `now`.
    void DeliverDue(engine::DateTime now);

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<DeliveredNotification>& pending() const { return pending_; }
    // The pending notification with that platform id, or null.
    const DeliveredNotification* Find(int id) const;

private:
    std::vector<NotificationChannel> channels_;
    std::vector<DeliveredNotification> pending_;
};
