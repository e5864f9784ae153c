#include "combat/player_shop_skiner.h"

#include "combat/driver_clothes.h"
#include "engine/core/game_object.h"
#include "progress/progress.h"
#include "vehicle/car2d_animator_skiner.h"

Car2DAnimatorSkiner& PlayerShopSkiner::Skin() {
    if (!_skinerModule) {
        Car2DAnimatorSkiner* found = gameObject().GetComponent<Car2DAnimatorSkiner>();
        _skinerModule = found ? found : gameObject().AddComponent<Car2DAnimatorSkiner>();
        _skinerModule->Init();
    }
    return *_skinerModule;
}

void PlayerShopSkiner::Start() { UpdatePlayerSettings(); }

void PlayerShopSkiner::UpdatePlayerSettings() {
    const Progress::PlayerUpgrades& player = Progress::Player();
    DressDriver(Skin(), player);
    if (player.gunActLev != 0) Skin().ChangeProgres(player.gunActLev, kGunClip);
}

void PlayerShopSkiner::ChangeSkin(int progres, std::string_view name) { Skin().ChangeProgres(progres, name); }
