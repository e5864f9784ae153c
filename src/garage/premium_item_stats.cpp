/*
 * Turns an item's tuning into a short list of figures, pairing each with the same figure of what
 * the item replaces. LoadPremiumItemStats picks the source by the item's vehicle id, fills the
 * list through Add and then has FindBest mark the largest relative gain. An index outside the item
 * table gives an empty result.
 */
#include "garage/premium_item_stats.h"

#include "combat/driver_gun_level.h"
#include "garage/premium_items.h"
#include "progress/cars_values.h"
#include "progress/config.h"
#include "progress/player_data.h"

#include <cmath>
#include <string>

namespace {

// No bounds check: the array holds three figures, so a fourth needs a larger array.
void Add(PremiumItemStats& out, std::string_view key, float value, float base) {
    out.stats[static_cast<std::size_t>(out.count++)] = {key, value, base};
}

// Ranks by ratio, so that figures of different scale compare: 150 beside 100 gives 1.5, a gain of
// 50 percent. Starting from 1 leaves `best` at -1 when nothing exceeds its base.
void FindBest(PremiumItemStats& out) {
    float bestRatio = 1;
    for (int i = 0; i < out.count; ++i) {
        const PremiumStat& stat = out.stats[static_cast<std::size_t>(i)];
        // No ratio can be taken over zero, so such a stat is passed over however high its value.
        if (stat.base <= 0) continue;
        if (const float ratio = stat.value / stat.base; ratio > bestRatio) {
            bestRatio = ratio;
            out.best = i;
        }
    }
    if (out.best >= 0) out.bestGainPercent = static_cast<int>(std::lround((bestRatio - 1) * 100));
}

CarsValues::StartData VehicleData(int vehicle) {
    return Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(vehicle));
}

}  // namespace

PremiumItemStats LoadPremiumItemStats(int item) {
    PremiumItemStats out;
    if (item < 0 || item >= static_cast<int>(kPremiumItems.size())) return out;
    if (const int vehicle = kPremiumItems[static_cast<std::size_t>(item)].vehicle; vehicle > 0) {
        const CarsValues::StartData data = VehicleData(vehicle), base = VehicleData(0);
        Add(out, "HEALTH", data._health.BaseValue, base._health.BaseValue);
        Add(out, "SPEED", data._engine.MaxSpeed, base._engine.MaxSpeed);
        Add(out, "ROCKETS", data._rockets.MaxValue, base._rockets.MaxValue);
    } else {
        const auto settings = Config::Load<PlayerData>("PlayerSettings");
        const PlayerData::Bullet* gun = settings.GunLevel(kSuperGunLevel);
        const PlayerData::Bullet* base = settings.GunLevel(kBestOrdinaryGunLevel);
        if (gun && base) {
            // A shot of the super gun fires several bullets.
            Add(out, "DAMAGE", gun->dmg * gun->number, base->dmg * base->number);
            Add(out, "MAGAZINE", gun->magazineCapacity, base->magazineCapacity);
        }
    }
    FindBest(out);
    return out;
}
