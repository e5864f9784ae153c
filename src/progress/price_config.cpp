#include "progress/price_config.h"

#include "progress/settings_object.h"

#include <memory>

namespace {

std::unique_ptr<PriceConfig>& Loaded() {
    static std::unique_ptr<PriceConfig> settings;
    return settings;
}

}  // namespace

PriceConfig& PriceConfig::instance() {
    auto& settings = Loaded();
    if (!settings) settings = LoadSettingsObject<PriceConfig>(kAssetName);
    return *settings;
}

void PriceConfig::Unload() { Loaded().reset(); }
