#include "progress/config_settings.h"

#include "engine/core/singleton.h"
#include "progress/settings_object.h"

ConfigSettings& ConfigSettings::Instance() {
    return engine::OwnedSingleton<ConfigSettings>([] { return LoadSettingsObject<ConfigSettings>(kAssetName); });
}
