/*
 * Holds the list handling for channels and pending notifications. Time comes in as an argument,
 * and delivering what TakeDue returns is left to the caller.
 */
#include "services/notification_schedule.h"

#include <algorithm>

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&channel](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::find_if(channels.begin(), channels.end(), same); it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

bool NotificationSchedule::Cancel(int id) {
    return std::erase_if(pending, [id](const DeliveredNotification& n) { return n.id == id; }) > 0;
}

std::vector<DeliveredNotification> NotificationSchedule::TakeDue(engine::DateTime now) {
    std::vector<DeliveredNotification> due;
    std::erase_if(pending, [&](const DeliveredNotification& n) {
        // A reminder whose time equals `now` is already due.
        if (n.notification.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    // Pending entries stand in the order they were added; the stable sort keeps that order for
    // equal times.
    std::stable_sort(due.begin(), due.end(), [](const DeliveredNotification& a, const DeliveredNotification& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return due;
}
