/*
 * Passes the service calls on to one NotificationSchedule. DeliverDue takes its time from the
 * caller, so no clock is read here.
 */
#include "services/in_memory_notification_service.h"

#include <algorithm>

void InMemoryNotificationService::RegisterChannel(const NotificationChannel& channel) {
    schedule_.RegisterChannel(channel);
}

int InMemoryNotificationService::Schedule(const LocalNotification& notification) {
    const int id = notification.requestedId;
    // Keeps ids unique among the pending entries, so Find can stop at its first match.
    Cancel(id);
    schedule_.pending.push_back({id, notification});
    return id;
}

void InMemoryNotificationService::Cancel(int id) { schedule_.Cancel(id); }

void InMemoryNotificationService::CancelAll() { schedule_.pending.clear(); }

void InMemoryNotificationService::DeliverDue(engine::DateTime now) {
    // TakeDue has already removed these entries and returned its own vector, so a handler may
    // schedule or cancel during the loop.
    for (const DeliveredNotification& n : schedule_.TakeDue(now))
        if (onReceived) onReceived(n);
}

const DeliveredNotification* InMemoryNotificationService::Find(int id) const {
    const std::vector<DeliveredNotification>& pending = schedule_.pending;
    auto it = std::find_if(pending.begin(), pending.end(), [id](const DeliveredNotification& n) { return n.id == id; });
    return it == pending.end() ? nullptr : &*it;
}
