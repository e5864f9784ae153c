#include "game/start_up_services.h"

#include "meta/friends/fb_mail.h"
#include "progress/game_energy.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"
#include "services/local_notifications.h"
#include "services/plugin_andoid_cross_promo.h"

void StartUpServices::UseServicesWhereMissing() {
    if (!initCrossPromotion) initCrossPromotion = [] {
        PluginAndoidCrossPromo::Instance().Init(PluginAndoidCrossPromo::kVideoConfigAddress,
                                                PluginAndoidCrossPromo::kPercentConfigAddress);
    };
    if (!createAdvertWrapper) createAdvertWrapper = [] { AdvertWrapper::instance(); };
    if (!loadFriendGifts) loadFriendGifts = [] { FBMail::Init(); };
    if (!initNotifications) initNotifications = [] { LocalNotifications::InitAndroid(); };
    if (!initFuelStore) initFuelStore = [] { GameEnergy::Init(); };
    if (!startAnalyticsSession) startAnalyticsSession = [] { AnalyticsManager::StartSession(); };
    if (!initAdvertising) initAdvertising = [] { AdvertWrapper::instance().Init(); };
}
