/*
 * Schedules the game's reminders through a replaceable platform service and keeps the progress
 * record in step with it. InitAndroid prepares the service and the ticker at launch. Scheduling
 * returns the platform's id, which Clear later takes to cancel the reminder and drop its entry. A
 * delivery reaches OnNotificationReceived, which drops the entry in the same way.
 */
#include "services/local_notifications.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "progress/progress.h"
#include "services/desktop_notification_service.h"
#include "services/notification_ticker.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// The running engine's platform service: the desktop's unless another is set.
struct InstalledService {
    std::unique_ptr<NotificationService> service = std::make_unique<DesktopNotificationService>();
};

// Returns the owning pointer itself so that SetService can replace it. The replaced service is
// destroyed, so a reference from service() must not be kept across that call.
std::unique_ptr<NotificationService>& Installed() { return engine::OwnedSingleton<InstalledService>().service; }

std::string DateText(engine::DateTime date) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", std::chrono::floor<std::chrono::seconds>(date));
}

// d.hh:mm:ss, whole seconds.
std::string SpanText(engine::WallClock::duration span) {
    const long long total = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    // The sign is taken off first so that it appears once, in front: -90061 seconds gives
    // "-1.01:01:01".
    const long long whole = total < 0 ? -total : total;
    return fmt::format("{}{}.{:02}:{:02}:{:02}", total < 0 ? "-" : "", whole / 86400, whole / 3600 % 24,
                       whole / 60 % 60, whole % 60);
}

}  // namespace

NotificationService& LocalNotifications::service() { return *Installed(); }

void LocalNotifications::SetService(std::unique_ptr<NotificationService> service) { Installed() = std::move(service); }

void LocalNotifications::InitAndroid() {
    NotificationService& platform = service();
    for (int number : kChannelNumbers) {
        platform.RegisterChannel({"channel" + std::to_string(number), "Default channel " + std::to_string(number),
                                  "Generic notifications", 4});
    }
    // Set before Start, so that a delivery reported from there would already find its handler.
    platform.onReceived = &OnNotificationReceived;
    platform.Start();
    // Must follow Start: cancelling first would drop the overdue reminders that Start is there to
    // show.
    platform.CancelAll();
    NotificationTicker::EnsureRunning();
}

int LocalNotifications::ScheduleLocalNotification(int id, std::string_view title, std::string_view message,
                                                  int seconds, bool /*sound*/, bool /*badges*/) {
    const engine::DateTime now = engine::Engine::Get().clock().Now();
    LocalNotification notification;
    // InitAndroid registers only the numbers in kChannelNumbers, so a new kind of reminder needs
    // its id added there.
    notification.channel = "channel" + std::to_string(id);
    notification.title = title;
    notification.text = message;
    notification.fireTime = now + std::chrono::seconds{seconds};
    notification.requestedId = id;
    engine::Log::Info("NOTIFI TIME ==> {} NOTIFI TIME ==> {} NOTIFI TIME ==> {}", DateText(notification.fireTime),
                      DateText(now), SpanText(notification.fireTime - now));
    return service().Schedule(notification);
}

void LocalNotifications::Clear(int id) {
    // Any negative id counts as no notification, not just -1.
    if (id < 0) return;
    service().Cancel(id);
    Progress::notifications().Remove(id);
}

// The progress entries stay filed, unlike after Clear.
void LocalNotifications::ClearAll() { service().CancelAll(); }

void LocalNotifications::OnNotificationReceived(const DeliveredNotification& delivered) {
    Progress::Notifications& filed = Progress::notifications();
    const bool known = std::any_of(filed.notifications.begin(), filed.notifications.end(),
                                   [&](const auto& entry) { return entry.id == delivered.id; });
    // A delivery with no entry in the progress record leaves nothing to remove and is not logged.
    if (!known) return;
    filed.Remove(delivered.id);
    const LocalNotification& n = delivered.notification;
    engine::Log::Info("REMOVE NOTIFI EVENT{}   {}   {}   {}   {}", delivered.id, n.channel, n.text, n.title,
                      DateText(n.fireTime));
}
