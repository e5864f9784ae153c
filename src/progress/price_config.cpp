#include "progress/price_config.h"

#include "engine/core/singleton.h"
#include "progress/settings_object.h"

PriceConfig& PriceConfig::instance() {
    return engine::OwnedSingleton<PriceConfig>([] { return LoadSettingsObject<PriceConfig>(kAssetName); });
}
