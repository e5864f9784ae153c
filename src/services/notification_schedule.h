// The registered channels and the pending notifications of a notification service, kept by the
// desktop's service and by the in-memory one alike.
#pragma once

#include "services/notification_service.h"

#include <vector>

struct NotificationSchedule {
    std::vector<NotificationChannel> channels;
    std::vector<DeliveredNotification> pending;

    // A channel with the same id is replaced.
    void RegisterChannel(const NotificationChannel& channel);
    // True when something with that id was pending.
    bool Cancel(int id);
    // Takes the pending ones due at `now` out, earliest first.
    std::vector<DeliveredNotification> TakeDue(engine::DateTime now);
};
