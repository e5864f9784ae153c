// The analytics vocabulary: one enumeration per event, named as its makers count it, and the small
// text builders beside them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Vantiro::Analytics::AnalyticsEvent {

enum class start_game { single, endless };
enum class upgrades { gun, launcher, ram, recharger, armor };
enum class clothing { hats, jackets, belts, pants, shoes };
enum class menu_clicks { play, endless, settings, achievements, scores, fb_login };
enum class settings_clicks { credits = 0, reset_game_yes = 1, fb_login = 3, fb_logout = 4 };
enum class shop_clicks { achievements, scores };
enum class fortune_clicks { free_candies_viewed, free_candies_clicked, free_candies_received };
enum class boosters_video { armor, berserker };
enum class fortune {
    coins_100, coins_200, coins_300, coins_400, coins_500, coins_1000, booster_berserker, booster_revive, booster_armor
};
enum class fuel { fuel_1, fuel_2, fuel_3, fuel_4, video };
enum class result_screen { fb_connect_clicked, fb_send_to_all_clicked };
enum class coins_screen { viewed };
enum class fuel_screen { viewed };
enum class pause { garage, restart, resume, sound, music };

namespace progress {
enum class percent { p_0_25, p_25_50, p_50_75, p_75_100, p_100 };
// "0-25 %" ... "100 %" for 0 to 4, else empty.
std::string_view getPercent(int p);
}  // namespace progress

namespace upgrades_by_levels {
// The kind's name then the level: gun3.
std::string UpgradesByLevels(upgrades kind, int level);
}  // namespace upgrades_by_levels

namespace clothing_by_levels {
// The kind's name then the number: hats2.
std::string clothName(clothing kind, int number);
}  // namespace clothing_by_levels

namespace days_to_win {
std::string days(int count);
}  // namespace days_to_win

// The event's name (its category) and the value's name.
struct EventName {
    std::string_view type;
    std::string_view value;
};

EventName NameOf(start_game v);
EventName NameOf(upgrades v);
EventName NameOf(clothing v);
EventName NameOf(menu_clicks v);
EventName NameOf(settings_clicks v);
EventName NameOf(shop_clicks v);
EventName NameOf(fortune_clicks v);
EventName NameOf(boosters_video v);
EventName NameOf(fortune v);
EventName NameOf(fuel v);
EventName NameOf(result_screen v);
EventName NameOf(coins_screen v);
EventName NameOf(fuel_screen v);
EventName NameOf(pause v);

}  // namespace Vantiro::Analytics::AnalyticsEvent
