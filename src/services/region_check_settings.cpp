/*
 * Keeps one settings object, built by the loader when the singleton is first created.
 */
#include "services/region_check_settings.h"

#include "engine/core/singleton.h"
#include "progress/settings_object.h"

RegionCheckSettings& RegionCheckSettings::Instance() {
    return engine::OwnedSingleton<RegionCheckSettings>([] { return LoadSettingsObject<RegionCheckSettings>(kAssetName); });
}
