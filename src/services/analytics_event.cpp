#include "services/analytics_event.h"

#include <fmt/format.h>

namespace Vantiro::Analytics::AnalyticsEvent {
namespace {

template <std::size_t N>
std::string_view At(const std::array<std::string_view, N>& names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

constexpr std::array<std::string_view, 5> kUpgrades = {"gun", "launcher", "ram", "recharger", "armor"};
constexpr std::array<std::string_view, 5> kClothing = {"hats", "jackets", "belts", "pants", "shoes"};

}  // namespace

std::string_view progress::getPercent(int p) {
    static constexpr std::array<std::string_view, 5> kTexts = {"0-25 %", "25-50 %", "50-75 %", "75-100 %", "100 %"};
    return At(kTexts, p);
}

std::string upgrades_by_levels::UpgradesByLevels(upgrades kind, int level) {
    return fmt::format("{}{}", At(kUpgrades, static_cast<int>(kind)), level);
}

std::string clothing_by_levels::clothName(clothing kind, int number) {
    return fmt::format("{}{}", At(kClothing, static_cast<int>(kind)), number);
}

std::string days_to_win::days(int count) { return fmt::format("days{}", count); }

EventName NameOf(start_game v) {
    static constexpr std::array<std::string_view, 2> k = {"single", "endless"};
    return {"start_game", At(k, static_cast<int>(v))};
}
EventName NameOf(upgrades v) { return {"upgrades", At(kUpgrades, static_cast<int>(v))}; }
EventName NameOf(clothing v) { return {"clothing", At(kClothing, static_cast<int>(v))}; }
EventName NameOf(menu_clicks v) {
    static constexpr std::array<std::string_view, 6> k = {"play", "endless", "settings", "achievements", "scores", "fb_login"};
    return {"menu_clicks", At(k, static_cast<int>(v))};
}
EventName NameOf(settings_clicks v) {
    static constexpr std::array<std::string_view, 5> k = {"credits", "reset_game_yes", "", "fb_login", "fb_logout"};
    return {"settings_clicks", At(k, static_cast<int>(v))};
}
EventName NameOf(shop_clicks v) {
    static constexpr std::array<std::string_view, 2> k = {"achievements", "scores"};
    return {"shop_clicks", At(k, static_cast<int>(v))};
}
EventName NameOf(fortune_clicks v) {
    static constexpr std::array<std::string_view, 3> k = {"free_candies_viewed", "free_candies_clicked", "free_candies_received"};
    return {"fortune_clicks", At(k, static_cast<int>(v))};
}
EventName NameOf(boosters_video v) {
    static constexpr std::array<std::string_view, 2> k = {"armor", "berserker"};
    return {"boosters_video", At(k, static_cast<int>(v))};
}
EventName NameOf(fortune v) {
    static constexpr std::array<std::string_view, 9> k = {"coins_100", "coins_200", "coins_300",        "coins_400",     "coins_500",
                                                          "coins_1000", "booster_berserker", "booster_revive", "booster_armor"};
    return {"fortune", At(k, static_cast<int>(v))};
}
EventName NameOf(fuel v) {
    static constexpr std::array<std::string_view, 5> k = {"fuel_1", "fuel_2", "fuel_3", "fuel_4", "video"};
    return {"fuel", At(k, static_cast<int>(v))};
}
EventName NameOf(result_screen v) {
    static constexpr std::array<std::string_view, 2> k = {"fb_connect_clicked", "fb_send_to_all_clicked"};
    return {"result_screen", At(k, static_cast<int>(v))};
}
EventName NameOf(coins_screen) { return {"coins_screen", "viewed"}; }
EventName NameOf(fuel_screen) { return {"fuel_screen", "viewed"}; }
EventName NameOf(pause v) {
    static constexpr std::array<std::string_view, 5> k = {"garage", "restart", "resume", "sound", "music"};
    return {"pause", At(k, static_cast<int>(v))};
}

}  // namespace Vantiro::Analytics::AnalyticsEvent
