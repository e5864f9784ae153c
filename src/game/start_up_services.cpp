#include "game/start_up_services.h"

#include "engine/core/log.h"
#include "meta/friends/fb_mail.h"
#include "progress/game_energy.h"
#include "services/advert_wrapper.h"
#include "services/local_notifications.h"

namespace {

void StandIn(std::function<void()>& entry, const char* what) {
    if (!entry) entry = [what] { engine::Log::Info("{}: not built yet, skipped", what); };
}

}  // namespace

void StartUpServices::UseStandInsWhereMissing() {
    StandIn(initCrossPromotion, "cross-promotion");
    if (!createAdvertWrapper) createAdvertWrapper = [] { AdvertWrapper::instance(); };
    if (!loadFriendGifts) loadFriendGifts = [] { FBMail::Init(); };
    if (!initNotifications) initNotifications = [] { LocalNotifications::InitAndroid(); };
    if (!initFuelStore) initFuelStore = [] { GameEnergy::Init(); };
    StandIn(startAnalyticsSession, "analytics session");
    if (!initAdvertising) initAdvertising = [] { AdvertWrapper::instance().Init(); };
}
