#include "services/in_memory_notification_service.h"

#include <algorithm>

void InMemoryNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&channel](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels_.begin(), channels_.end(), same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

int InMemoryNotificationService::Schedule(const LocalNotification& notification) {
    const int id = notification.requestedId;
    Cancel(id);
    pending_.push_back({id, notification});
    return id;
}

void InMemoryNotificationService::Cancel(int id) {
    std::erase_if(pending_, [id](const DeliveredNotification& n) { return n.id == id; });
}

void InMemoryNotificationService::CancelAll() { pending_.clear(); }

void InMemoryNotificationService::DeliverDue(engine::DateTime now) {
    std::vector<DeliveredNotification> due;
    std::erase_if(pending_, [&](const DeliveredNotification& n) {
        if (n.notification.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const DeliveredNotification& a, const DeliveredNotification& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    for (const DeliveredNotification& n : due)
        if (onReceived) onReceived(n);
}

const DeliveredNotification* InMemoryNotificationService::Find(int id) const {
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const DeliveredNotification& n) { return n.id == id; });
    return it == pending_.end() ? nullptr : &*it;
}
