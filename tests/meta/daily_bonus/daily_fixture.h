// The daily bonus opened on top of a stand-in screen with a focused button of its own, on the
// manual clock, with the in-memory reminders; the last take is set relative to now.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/ui_factory.h"
#include "meta/daily_bonus/daily_scene.h"
#include "meta/daily_bonus/daily_view.h"
#include "progress/progress.h"
#include "services/in_memory_notification_service.h"
#include "services/local_notifications.h"

#include <chrono>
#include <memory>

class DailyTest : public EngineTest {
protected:
    static constexpr long long kDay = 86'400;

    DailyTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        auto service = std::make_unique<InMemoryNotificationService>();
        reminders = service.get();
        LocalNotifications::SetService(std::move(service));
        RegisterDailyScene();
        engine().scenes().RegisterScene("Below", [this](engine::Scene&) {
            engine::Canvas* canvas = engine::CreateCanvas("BelowCanvas");
            below = engine::CreateButton(&canvas->gameObject(), "BelowButton", "below", {0.5f, 0.5f}, {}, {200, 80}, {1, 1, 1, 1}).button;
            canvas->gameObject().AddComponent<engine::FocusScope>()->firstSelected = below;
        });
        engine().scenes().LoadScene("Below");
        Frames(2);
    }

    // The last take `seconds` before now, with `dayEnded` days in the streak.
    void LastTake(long long seconds, int dayEnded) {
        Progress::levels().TakeDate = clock().Now() - std::chrono::seconds{seconds};
        Progress::levels().dayEnded = dayEnded;
    }

    // Loads the bonus on top and waits until it is built; null when it did not come up.
    DailyView* Open() {
        engine().scenes().LoadScene(DailyView::kSceneName, engine::LoadSceneMode::Additive);
        Frames(2);
        engine::GameObject* canvas = engine::Find(DailyView::kObjectName);
        return canvas ? canvas->GetComponent<DailyView>() : nullptr;
    }

    // The take button of the slot that is up, or null.
    static engine::Button* Offered(const DailyView& view) {
        for (engine::Button* button : view.DayButOk)
            if (button->gameObject().activeInHierarchy()) return button;
        return nullptr;
    }

    static engine::Selectable* Focused() { return engine::EventSystem::Ensure().focus().focused(); }

    void PassDays(long long days) { clock().ShiftWallClock(std::chrono::seconds{days * kDay}); }

    InMemoryNotificationService* reminders = nullptr;
    engine::Button* below = nullptr;
};
