/*
 * Passes the engine clock's current time to the notification service on each update, and gives up
 * the singleton binding when the component is destroyed.
 */
#include "services/notification_ticker.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "services/local_notifications.h"

void NotificationTicker::EnsureRunning() {
    engine::FindOrCreateSingleton<NotificationTicker>(kObjectName, engine::SingletonLifetime::Process);
}

void NotificationTicker::OnDestroy() { engine::UnbindSingleton(this); }

void NotificationTicker::Update() { LocalNotifications::service().Tick(engine::Engine::Get().clock().Now()); }
