#include "services/ad_network_settings.h"

#include "engine/core/singleton.h"
#include "progress/settings_object.h"

AdNetworkSettings& AdNetworkSettings::Instance() {
    return engine::OwnedSingleton<AdNetworkSettings>([] { return LoadSettingsObject<AdNetworkSettings>(kAssetName); });
}
