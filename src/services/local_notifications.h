// The game's reminders on the device: the full fuel barrel and the next daily bonus. The ids the
// platform returns are filed in the progress record under a name per reminder, so that a
// reminder can be replaced after a restart.
#pragma once

#include "services/notification_service.h"

#include <array>
#include <memory>
#include <string_view>

class LocalNotifications {
public:
    static constexpr std::array<int, 10> kChannelNumbers{0, 1, 2, 3, 10, 11, 12, 13, 101, 102};
    static constexpr int kDailyBonusId = 1;

    // Registers the channels, listens for deliveries, shows what fell due while the game was closed
    // and cancels everything an earlier run scheduled.
    static void InitAndroid();
    // On channel "channel" + id, firing `seconds` from now; returns the platform's id.
    // `sound` and `badges` are accepted for the platforms that use them.
    static int ScheduleLocalNotification(int id, std::string_view title, std::string_view message, int seconds,
                                         bool sound, bool badges);
    // Cancels the notification with that platform id and drops its progress entries; -1 does nothing.
    static void Clear(int id);
    static void ClearAll();

    // The desktop's service (desktop_notification_service.h) unless another is installed.
    static NotificationService& service();
    static void SetService(std::unique_ptr<NotificationService> service);

private:
    static void OnNotificationReceived(const DeliveredNotification& delivered);
};
