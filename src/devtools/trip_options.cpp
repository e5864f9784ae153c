/*
 * Copies the custom trip's switches into the global entrance settings, which it first turns on as
 * a whole.
 */
#include "devtools/trip_options.h"

#include "game/flow/entrance_settings.h"

void TripOptions::Apply() const {
    EntranceSettings::useSettings = true;
    // Index i ties each flag to its switch, so this order has to match that of
    // TripOptions::kNames, which labels the buttons.
    bool* const switches[kCount] = {
        &EntranceSettings::useGround,   &EntranceSettings::useDecor,        &EntranceSettings::useCollectible,
        &EntranceSettings::useObjects,  &EntranceSettings::useTriggers,     &EntranceSettings::useEnemies,
        &EntranceSettings::useExtraObjects, &EntranceSettings::useCar,      &EntranceSettings::useGUI,
        &EntranceSettings::useParallax, &EntranceSettings::useShadows,      &EntranceSettings::useScraps,
        &EntranceSettings::usePool,     &EntranceSettings::useRocketsPool};
    for (std::size_t i = 0; i < kCount; ++i) *switches[i] = on[i];
}
