#include "meta/rate_us/rate_us_links.h"

#include "engine/core/singleton.h"
#include "progress/settings_object.h"

RateUsLinks& RateUsLinks::Instance() {
    return engine::OwnedSingleton<RateUsLinks>([] { return LoadSettingsObject<RateUsLinks>(kAssetName); });
}
