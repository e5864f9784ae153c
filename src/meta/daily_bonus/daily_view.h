// The daily bonus screen, the scene "daily" loaded on top of another screen: four day slots and a
// fifth that shows day 5 (coins and the bike) until it is taken, then day 6 every day after. The
// slot of today is highlighted and, once a day has passed since the last take, offers its button.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <string>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Text;
}  // namespace engine

class DailyView : public engine::Component {
public:
    static constexpr const char* kSceneName = "daily";
    static constexpr const char* kObjectName = "DailyCanvas";
    static constexpr int kBikeItem = 1;
    static constexpr int kBikeCar = 2;
    // The reminder of the next bonus: its title and the key of its text.
    static constexpr const char* kReminderTitle = "Dustrun";
    static constexpr const char* kReminderKey = "Your daily bonus is ready. Open the game to receive the reward!";

    // Coins paid on day 1 to 6.
    int MoneyDay1 = 100;
    int MoneyDay2 = 200;
    int MoneyDay3 = 300;
    int MoneyDay4 = 400;
    int MoneyDay5 = 0;
    int MoneyDay6 = 600;

    // Filled by the scene's builder; index 0 is day 1.
    engine::Button* CloseBut = nullptr;
    std::array<engine::Button*, 6> DayButOk{};
    std::array<engine::GameObject*, 4> DayYesterdayOk{};
    std::array<engine::GameObject*, 6> DayTodayBack{};
    // Day 5 shows its vehicle instead of an amount.
    std::array<engine::Text*, 6> DayText{};
    engine::GameObject* Day5Panel = nullptr;
    engine::GameObject* Day6Panel = nullptr;
    // Said under the strip while nothing can be taken.
    engine::GameObject* ComeBack = nullptr;
    engine::FocusScope* focus = nullptr;

    // The streak count as the screen opened, and what the offered button pays.
    int dayEnded = 0;
    int moneyNum = 0;
    // The progress files the reminder's id under this name.
    std::string nameStr = "daily";

    void Start() override;
    // Shows the streak as it stands now; resets a streak broken by a missed day.
    void ChengView();
    // Pays the offered day, schedules tomorrow's reminder and closes the screen.
    void Take();
    // Unloads the screen; the focus goes back to the screen below.
    void CloseFunc();

    int Money(int day) const;
    // A take button is up (a second press in the same frame pays nothing).
    bool isOffered() const { return offered_; }

private:
    void Bind();
    void ScheduleReminder();

    bool bound_ = false;
    bool offered_ = false;
};
