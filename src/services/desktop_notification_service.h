// The desktop's local notification service. A desktop keeps no schedule for a program that is
// not running, so this one files its schedule in the game's store: while the game runs a due
// reminder goes to the desktop's notification service, or becomes an in-game toast where there
// is none; what fell due while the game was closed is shown once at the next start.
#pragma once

#include "services/desktop_bus_notifier.h"
#include "services/notification_schedule.h"
#include "services/notification_service.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DesktopNotificationService : public NotificationService {
public:
    static constexpr const char* kScheduleKey = "LocalNotifications+schedule";
    // Due, not shown yet (the game quit before the bus answered): shown at the next start.
    static constexpr const char* kUnshownKey = "LocalNotifications+unshown";
    static constexpr const char* kLastIdKey = "LocalNotifications+lastId";

    // `busAddress` empty: no session bus, toasts only.
    explicit DesktopNotificationService(std::string busAddress = DesktopBusNotifier::SessionBusAddress());

    void RegisterChannel(const NotificationChannel& channel) override;
    // A new platform id on every call, unique across runs.
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Start() override;
    void Tick(engine::DateTime now) override;

    const std::vector<DeliveredNotification>& pending();

private:
    void Load();
    // Files the schedule; after every change of it.
    void Save();
    void FindNextDue();
    void Present(const LocalNotification& notification);

    std::string busAddress_;
    std::unique_ptr<DesktopBusNotifier> bus_;
    bool busMissing_ = false;
    bool loaded_ = false;
    NotificationSchedule schedule_;
    // The earliest fire time pending, so that a frame with nothing due costs one compare.
    std::optional<engine::DateTime> nextDue_;
    // Due, waiting for the bus to answer whether it takes them; filed with the schedule.
    std::vector<DeliveredNotification> unshown_;
};
