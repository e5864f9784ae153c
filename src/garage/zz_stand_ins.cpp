// Weak stand-ins for the garage pieces being written in parallel (last in link order, so a real
// definition wins); removed when they land.
namespace engine { class GameObject; }
class IUpgradesView;
// Declared by hand, so the definition at the end must keep this parameter list: linking matches a
// free function by name and parameters, and a differing return type would go unreported.
IUpgradesView* BuildUpgradesArea(engine::GameObject*);
#include "garage/upgrades_model.h"
// The arguments are dropped: nothing is stored and the callback is not run.
__attribute__((weak)) UpgradesModel::UpgradesModel(IUpgradesView&, GarageLogic&, Progress::Game&, Progress::CarUpgrades&, Progress::PlayerUpgrades&, const GarageShopData&, std::function<void()>, CarController*, PlayerShopSkiner*) {}
__attribute__((weak)) void UpgradesModel::SetUpgradesPanel(bool) {}
__attribute__((weak)) void UpgradesModel::SetSuperCarUpgrades(bool) {}
__attribute__((weak)) void UpgradesModel::SetPreview(int, bool) {}
__attribute__((weak)) void UpgradesModel::ResetPreview() {}
__attribute__((weak)) void UpgradesModel::SetGunLevel(int) {}
// Reports that no animation runs, so a caller that holds back input while one plays is not held
// up.
__attribute__((weak)) bool UpgradesModel::IsAnimPlaying() const { return false; }
__attribute__((weak)) void UpgradesModel::RefreshUpgrades() {}
__attribute__((weak)) void UpgradesModel::ChangeCar(CarController*) {}
__attribute__((weak)) void UpgradesModel::HideItem(int) {}
__attribute__((weak)) void UpgradesModel::OnGunClick() {}
__attribute__((weak)) void UpgradesModel::OnArmorClick() {}
__attribute__((weak)) void UpgradesModel::OnLauncherClick() {}
__attribute__((weak)) void UpgradesModel::OnRechargerClick() {}
__attribute__((weak)) void UpgradesModel::OnRamClick() {}
__attribute__((weak)) void UpgradesModel::OnShowUpgrade(std::string_view) {}
__attribute__((weak)) void UpgradesModel::OnShowSuperCarUpgrade(std::string_view) {}

// The result is null with this body, so it must be tested before it is dereferenced, for instance
// to form the reference the UpgradesModel constructor takes.
__attribute__((weak)) IUpgradesView* BuildUpgradesArea(engine::GameObject*) { return nullptr; }
