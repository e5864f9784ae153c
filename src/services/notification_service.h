// What the game asks of a platform's local notification service. The desktop's own backend keeps
// its schedule in the game's store and shows due reminders while the game runs.
#pragma once

#include "engine/core/clock.h"

#include <functional>
#include <string>

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // high
};

struct LocalNotification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon = "icon_0";
    std::string largeIcon = "icon_1";
    engine::DateTime fireTime{};
    int number = 0;
    bool autoCancel = true;
    // The id the game asked for (the reminder's kind); the platform's own id is what Schedule returns.
    int requestedId = 0;
};

struct DeliveredNotification {
    int id = 0;  // the platform's id
    LocalNotification notification;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the platform's id of the scheduled notification.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // An id that is not scheduled is ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // At launch, before the schedule of an earlier run is cancelled: a service that cannot show a
    // reminder while the game is closed shows what fell due meanwhile.
    virtual void Start() {}
    // Once a frame while the game runs: a service that delivers by itself does it here.
    virtual void Tick(engine::DateTime /*now*/) {}

    // Told when a notification is delivered while the game runs.
    std::function<void(const DeliveredNotification&)> onReceived;
};
