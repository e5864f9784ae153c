// A notification service that only keeps its schedule, for tests: nothing is delivered until
// DeliverDue is called. The platform id is the requested id, so a new reminder of a kind
// replaces the pending one of that kind.
#pragma once

#include "services/notification_schedule.h"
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

    const std::vector<NotificationChannel>& channels() const { return schedule_.channels; }
    const std::vector<DeliveredNotification>& pending() const { return schedule_.pending; }
    // The pending notification with that platform id, or null.
    const DeliveredNotification* Find(int id) const;

private:
    NotificationSchedule schedule_;
};
