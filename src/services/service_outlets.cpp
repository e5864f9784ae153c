/*
 * Forwards the progress code's retention events and reminders to the analytics and notification
 * services, so that progress depends only on the interface.
 */
#include "services/service_outlets.h"

#include "engine/core/singleton.h"
#include "services/analytics_manager.h"
#include "services/local_notifications.h"

void ServiceOutlets::LogRetention(int day) { AnalyticsManager::LogRetention(day); }

void ServiceOutlets::LogRollingRetention(int days) { AnalyticsManager::LogRollingRetention(days); }

int ServiceOutlets::ScheduleLocalNotification(int id, std::string_view title, std::string_view message, int seconds) {
    return LocalNotifications::ScheduleLocalNotification(id, title, message, seconds, true, false);
}

void ServiceOutlets::ClearNotification(int id) { LocalNotifications::Clear(id); }

void ServiceOutlets::Plug() {
    // Held as the base type, so Bind receives a ProgressOutlets pointer rather than the concrete
    // class.
    ProgressOutlets& outlets = engine::OwnedSingleton<ServiceOutlets>();
    engine::Engine::Get().singletons().Bind(&outlets);
}
