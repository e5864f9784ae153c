/*
 * Turns the game center's achievement families into display rows. AchievementRows looks up a
 * family's texts and running total once, then emits a row per tier with that tier's threshold and
 * its unlock time from the service. The helpers pick the counter, write the tier numeral and put
 * the threshold into the description; ServiceDate formats the dates the screen shows.
 */
#include "meta/game_service_screen/achievement_rows.h"

#include "game/flow/string_extensions.h"
#include "garage/customization_model.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "progress/progress_dates.h"
#include "services/local_game_service.h"

#include <ctime>
#include <string_view>

namespace {

// The family's running total as its check counts it.
long long CountedValue(std::string_view family) {
    // A family needs a branch here to show progress; an unknown name counts as 0.
    const Progress::Statistics& s = Progress::statistics();
    if (family == "DESTROYER") return s.obstaclesDestroyed;
    if (family == "JUGGERNAUT") return s.bossesKilled;
    if (family == "GUNNER") return s.rocketsKill;
    if (family == "EXTERMINATOR") return s.gunKills;
    if (family == "MAGNAT") return s.coinsCollected;
    if (family == "EXPLORER") return s.killsInHouse;
    if (family == "QUARTERMASTER") return s.boostersUsed;
    if (family == "MECHANIC") return s.boughtUpgrades;
    // Whole thousands, since integer division drops the rest: 12999 counts as 12.
    if (family == "DRIVER") return s.distanceRide / 1000;
    if (family == "TIMEKILLER") return static_cast<long long>(s.daysInGame.size());
    if (family == "IMPREGNABLE") return s.deathsCount;
    if (family == "DUDE") return CustomizationModel::CountSetsOfClothes(Progress::Player());
    return 0;
}

// Tiers count from 0: tier 0 gives "I" and tier 4 "V", while tier 5 is past the table and becomes
// the plain number "6".
std::string Numeral(std::size_t tier) {
    constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V"};
    return tier < std::size(kNumerals) ? kNumerals[tier] : std::to_string(tier + 1);
}

// Fills in the first '*' of the text; a text without one comes back unchanged.
std::string WithValue(std::string text, long long value) {
    const std::size_t star = text.find('*');
    if (star != std::string::npos) text.replace(star, 1, std::to_string(value));
    return text;
}

}  // namespace

std::vector<AchievementRow> AchievementRows(const LocalGameService& service) {
    std::vector<AchievementRow> rows;
    for (const GameCenter::Family& family : GameCenter::Instance().Families()) {
        const std::string key = "ACH_" + std::string(family.name);
        const std::string name = StringExtensions::Localize(key);
        const std::string description = StringExtensions::Localize(key + "_DESC");
        const long long value = CountedValue(family.name);
        for (std::size_t tier = 0; tier < family.tiers.size(); ++tier) {
            const GameCenter::Achievement& a = family.tiers[tier];
            AchievementRow& row = rows.emplace_back();
            row.name = family.tiers.size() > 1 ? name + " " + Numeral(tier) : name;
            row.description = WithValue(description, a.threshold);
            // Each tier gets the same uncapped total, so it may exceed the threshold;
            // GameServiceScreen caps what it displays.
            row.value = value;
            row.threshold = a.threshold;
            row.unlockedAt = service.UnlockTime(a.id);
        }
    }
    return rows;
}

std::string ServiceDate(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
    return progress_dates::FormatDay(std::chrono::year_month_day{
        std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
        std::chrono::day{static_cast<unsigned>(local.tm_mday)}});
}
