// Asks for a store rating once, on the player's second play day, from the race's result window;
// the answer is kept in the preference entry "Rated" (1 agreed, -1 declined, 0 not asked yet).
#pragma once

namespace engine {
class Component;
}
class DialogOpener;

class RateUsManager {
public:
    static constexpr const char* kRatedKey = "Rated";
    static constexpr int kRateDay = 2;

    // The result window's screen hosts the dialog, opened through its own opener.
    static void TryToRate(engine::Component& host, DialogOpener& dialogs);
    // On play day 2 until answered.
    static bool IsOffered();
};
