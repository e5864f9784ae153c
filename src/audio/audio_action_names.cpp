#include "audio/audio.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct NamedAction {
    Audio::Action action;
    std::string_view name;
};

constexpr std::array<NamedAction, 80> kActions{{
    {Audio::Action::OnMainMenuMusic, "OnMainMenuMusic"},
    {Audio::Action::OnStartComixMusic, "OnStartComixMusic"},
    {Audio::Action::OnGarageMusic, "OnGarageMusic"},
    {Audio::Action::OnPreloadMusic, "OnPreloadMusic"},
    {Audio::Action::OnGamePlayMusic, "OnGamePlayMusic"},
    {Audio::Action::OnClick, "OnClick"},
    {Audio::Action::OnClickExit, "OnClickExit"},
    {Audio::Action::OnBuyItem, "OnBuyItem"},
    {Audio::Action::OnUpgradeCar, "OnUpgradeCar"},
    {Audio::Action::OnBuyClothing, "OnBuyClothing"},
    {Audio::Action::OnStartGame, "OnStartGame"},
    {Audio::Action::OnStartRace, "OnStartRace"},
    {Audio::Action::OnUseBerzerk, "OnUseBerzerk"},
    {Audio::Action::OnStartBerzerk, "OnStartBerzerk"},
    {Audio::Action::OnUseHealth, "OnUseHealth"},
    {Audio::Action::OnCollectCoin, "OnCollectCoin"},
    {Audio::Action::OnLaunchRocket, "OnLaunchRocket"},
    {Audio::Action::OnShootGun1, "OnShootGun1"},
    {Audio::Action::OnShootGun2, "OnShootGun2"},
    {Audio::Action::OnShootGun3, "OnShootGun3"},
    {Audio::Action::OnShootGun4, "OnShootGun4"},
    {Audio::Action::OnShootGun5, "OnShootGun5"},
    {Audio::Action::OnShootGun0, "OnShootGun0"},
    {Audio::Action::OnShootEnemyGun1, "OnShootEnemyGun1"},
    {Audio::Action::OnShootEnemyGun2, "OnShootEnemyGun2"},
    {Audio::Action::OnShootEnemyGun3, "OnShootEnemyGun3"},
    {Audio::Action::OnShootEnemyGun4, "OnShootEnemyGun4"},
    {Audio::Action::OnBulletRicochet, "OnBulletRicochet"},
    {Audio::Action::OnRocketExplosion, "OnRocketExplosion"},
    {Audio::Action::OnBombExplosion, "OnBombExplosion"},
    {Audio::Action::OnDestroyWood, "OnDestroyWood"},
    {Audio::Action::OnDestroyWall, "OnDestroyWall"},
    {Audio::Action::OnDestroySpaceship, "OnDestroySpaceship"},
    {Audio::Action::OnDestroyEnemy, "OnDestroyEnemy"},
    {Audio::Action::OnDestroyAlien, "OnDestroyAlien"},
    {Audio::Action::OnDestroyAlienRabbit, "OnDestroyAlienRabbit"},
    {Audio::Action::OnDestroyUFO, "OnDestroyUFO"},
    {Audio::Action::OnDestroyBoss, "OnDestroyBoss"},
    {Audio::Action::OnDestroyCar, "OnDestroyCar"},
    {Audio::Action::OnFallZor, "OnFallZor"},
    {Audio::Action::OnZorJump, "OnZorJump"},
    {Audio::Action::OnCarJump, "OnCarJump"},
    {Audio::Action::OnCarLanding, "OnCarLanding"},
    {Audio::Action::OnZorShout, "OnZorShout"},
    {Audio::Action::OnBestResult, "OnBestResult"},
    {Audio::Action::OnMissionFailed, "OnMissionFailed"},
    {Audio::Action::OnScoreCount, "OnScoreCount"},
    {Audio::Action::OnTakeAchievement, "OnTakeAchievement"},
    {Audio::Action::OnUseRevive, "OnUseRevive"},
    {Audio::Action::OnStartRevive, "OnStartRevive"},
    {Audio::Action::OnReloadGun, "OnReloadGun"},
    {Audio::Action::OnReloadRocket, "OnReloadRocket"},
    {Audio::Action::OnSpinFortuneWheel, "OnSpinFortuneWheel"},
    {Audio::Action::OnFortuneWin, "OnFortuneWin"},
    {Audio::Action::OnFortuneGame, "OnFortuneGame"},
    {Audio::Action::OnFortuneScore, "OnFortuneScore"},
    {Audio::Action::OnFlaffyEatCandy, "OnFlaffyEatCandy"},
    {Audio::Action::OnCandy_Pickup, "OnCandy_Pickup"},
    {Audio::Action::OnFuelPurchase, "OnFuelPurchase"},
    {Audio::Action::OnUpgradeGun, "OnUpgradeGun"},
    {Audio::Action::OnResetProgress, "OnResetProgress"},
    {Audio::Action::OnFlaffyClick, "OnFlaffyClick"},
    {Audio::Action::OnFlaffyResult, "OnFlaffyResult"},
    {Audio::Action::OnPopBalloon, "OnPopBalloon"},
    {Audio::Action::OnPressSpin, "OnPressSpin"},
    {Audio::Action::OnBossGun1, "OnBossGun1"},
    {Audio::Action::OnDestroyGlass, "OnDestroyGlass"},
    {Audio::Action::OnDestroyMetal, "OnDestroyMetal"},
    {Audio::Action::OnDestroyGarbage, "OnDestroyGarbage"},
    {Audio::Action::OnMailOpen, "OnMailOpen"},
    {Audio::Action::OnChooseLetter, "OnChooseLetter"},
    {Audio::Action::OnMessageSent, "OnMessageSent"},
    {Audio::Action::OnFortuneCoins, "OnFortuneCoins"},
    {Audio::Action::OnZorKillBoss, "OnZorKillBoss"},
    {Audio::Action::OnBikeStart, "OnBikeStart"},
    {Audio::Action::OnJetStart, "OnJetStart"},
    {Audio::Action::OnJetJump, "OnJetJump"},
    {Audio::Action::OnGamePlayMusic2, "OnGamePlayMusic2"},
    {Audio::Action::OnGamePlayMusic3, "OnGamePlayMusic3"},
    {Audio::Action::OnGamePlayMusic4, "OnGamePlayMusic4"},
}};

constexpr std::array<Audio::Action, 80> kAllActions = [] {
    std::array<Audio::Action, 80> all{};
    for (std::size_t i = 0; i < kActions.size(); ++i) all[i] = kActions[i].action;
    return all;
}();

}  // namespace

std::string_view ActionName(Audio::Action action) {
    auto it = std::ranges::find(kActions, action, &NamedAction::action);
    return it == kActions.end() ? std::string_view("None") : it->name;
}

std::span<const Audio::Action> AllActions() { return kAllActions; }
