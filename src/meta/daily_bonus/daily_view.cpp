/*
 * Puts the daily streak on the window's widgets and pays today's slot. ChengView clears the
 * widgets, reads the streak and sets `offered_`, `moneyNum` and `dayEnded`; Take relies on those
 * three, so it pays nothing until ChengView has made an offer. Take then advances the streak,
 * files a new reminder, saves and closes.
 */
#include "meta/daily_bonus/daily_view.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "meta/daily_bonus/daily_streak.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "services/local_notifications.h"

#include <string>

namespace {

// Counted from 1, while `dayEnded` counts days already collected: Take is paying day 5 when
// `dayEnded` is 4.
constexpr int kBikeDay = 5;

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

int DailyView::Money(int day) const {
    const int money[] = {MoneyDay1, MoneyDay2, MoneyDay3, MoneyDay4, MoneyDay5, MoneyDay6};
    return day >= 1 && day <= daily_streak::kDays ? money[day - 1] : 0;
}

void DailyView::Start() { ChengView(); }

void DailyView::Bind() {
    // ChengView calls this on each run; without the guard every refresh would add the listeners
    // again.
    if (bound_) return;
    bound_ = true;
    CloseBut->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClickExit);
        CloseFunc();
    });
    // One handler serves all six buttons, since ChengView shows only today's and has already put
    // its prize in `moneyNum`.
    for (engine::Button* button : DayButOk) button->onClick.Add([this] { Take(); });
    focus->onCancel.Add([this] {
        Audio::PlayAction(Audio::Action::OnClickExit);
        CloseFunc();
    });
}

void DailyView::ChengView() {
    Bind();
    for (engine::Button* button : DayButOk) Show(&button->gameObject(), false);
    for (engine::GameObject* tick : DayYesterdayOk) Show(tick, false);
    for (engine::GameObject* back : DayTodayBack) Show(back, false);
    Show(Day6Panel, false);
    Show(Day5Panel, true);

    const daily_streak::State state = daily_streak::Now();
    // Now() only reports a reset, so it is written back here. Otherwise Take would add to the
    // broken streak: after 3 days and a missed one, this stores 0 and Take makes it 1.
    Progress::levels().dayEnded = state.dayEnded;
    dayEnded = state.dayEnded;
    for (int day = 1; day <= daily_streak::kDays; ++day)
        if (engine::Text* text = DayText[static_cast<std::size_t>(day - 1)]) text->SetText(std::to_string(Money(day)));

    // With two days collected `today` is 2, so ticks 0 and 1 show, slot 2 lights up and the offer
    // is Money(3), 300 by default. The second bound is needed because only the first four days
    // have a tick.
    for (int day = 0; day < state.today && day < static_cast<int>(DayYesterdayOk.size()); ++day)
        Show(DayYesterdayOk[static_cast<std::size_t>(day)], true);
    if (state.today == daily_streak::kDays - 1) {
        Show(Day5Panel, false);
        Show(Day6Panel, true);
    }
    const auto today = static_cast<std::size_t>(state.today);
    Show(DayTodayBack[today], true);
    offered_ = state.available;
    moneyNum = offered_ ? Money(state.today + 1) : 0;
    Show(&DayButOk[today]->gameObject(), offered_);
    Show(ComeBack, !offered_);
    focus->firstSelected = offered_ ? DayButOk[today] : CloseBut;
}

void DailyView::Take() {
    if (!offered_) return;
    offered_ = false;
    Audio::PlayAction(Audio::Action::OnBuyItem);
    saturating::AddTo(Progress::game().currency, moneyNum);
    Progress::levels().TakeDate = engine::Engine::Get().clock().Now();
    if (dayEnded == kBikeDay - 1) {
        Progress::premium().boughtItems[kBikeItem] = true;
        Progress::game().activeCar = kBikeCar;
    }
    // The count may grow past 6, because the streak caps `today` at 5 and so offers day 6 again.
    saturating::AddTo(Progress::levels().dayEnded, 1);
    ScheduleReminder();
    // Coins and the bike are kept at once, not at the next scene load.
    Progress::Save();
    CloseFunc();
}

void DailyView::ScheduleReminder() {
    // The old reminder is cleared before its entry is removed, because the entry holds the id
    // needed to clear it.
    Progress::Notifications& filed = Progress::notifications();
    LocalNotifications::Clear(filed.GetNotificationId(nameStr));
    filed.Remove(nameStr);
    const int id = LocalNotifications::ScheduleLocalNotification(
        LocalNotifications::kDailyBonusId, kReminderTitle, StringExtensions::Localize(kReminderKey),
        static_cast<int>(daily_streak::kDaySeconds), true, false);
    filed.Add(id, nameStr);
}

void DailyView::CloseFunc() {
    offered_ = false;
    engine::GameObject& canvas = gameObject();
    canvas.SetActive(false);
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // Unloads by name only when the loaded scene of that name is the one holding this canvas;
    // otherwise the canvas is just hidden.
    if (scenes.FindLoaded(kSceneName) == canvas.scene()) scenes.UnloadScene(kSceneName);
}
