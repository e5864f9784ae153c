// The fuel store on a manual clock: 3-minute units in a barrel of 50, starts costing 5 and 10,
// reminders sent through the services to the in-memory notification service.
#pragma once

#include "progress/fuel_clock_text.h"
#include "progress/game_energy.h"
#include "progress/price_config.h"
#include "progress_fixture.h"
#include "services/in_memory_notification_service.h"
#include "services/local_notifications.h"
#include "services/service_outlets.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class FuelTest : public ProgressTest {
protected:
    static constexpr double kUnit = 180.0;

    FuelTest() {
        auto service = std::make_unique<InMemoryNotificationService>();
        notifications_ = service.get();
        LocalNotifications::SetService(std::move(service));
        ServiceOutlets::Plug();
        PriceConfig::Energy& rules = PriceConfig::instance().energy;
        rules.maxValue = 50;
        rules.eachStart = 5;
        rules.eachStartEndless = 10;
        rules.restoreTime = 3;
    }
    ~FuelTest() override {
        GameEnergy::showEnergy = false;
    }

    // A stored barrel with the infinite switch off.
    void Store(int energy, std::string clockText) {
        Progress::gameEnergy().isInfinite = false;
        Progress::gameEnergy().energy = energy;
        Progress::gameEnergy().lastAddedDate = std::move(clockText);
    }
    // A stored barrel counting from `ago` seconds before now.
    void StoreCounting(int energy, std::chrono::seconds ago = std::chrono::seconds{0}) {
        Store(energy, fuel_clock_text::Format(clock().Now() - ago));
    }

    // Quits, and launches again `away` later: the store is read anew and the reminders cancelled.
    void Relaunch(std::chrono::seconds away) {
        Progress::Save();
        engine::Destroy(&GameEnergy::instance().gameObject());
        DropProgress();
        clock().ShiftWallClock(away);
        LocalNotifications::InitAndroid();
        GameEnergy::Init();
    }

    // The pending full-barrel reminder filed in the progress record, or null.
    const DeliveredNotification* Reminder() const {
        return notifications_->Find(Progress::notifications().GetNotificationId(GameEnergy::notificationName));
    }
    // Seconds from now until the reminder fires; nothing when none is pending.
    std::optional<double> ReminderIn() {
        const DeliveredNotification* r = Reminder();
        if (!r) return std::nullopt;
        return std::chrono::duration<double>(r->notification.fireTime - clock().Now()).count();
    }

    InMemoryNotificationService* notifications_ = nullptr;
};
