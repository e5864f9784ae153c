// Weak stand-ins for the garage pieces being written in parallel (last in link order, so a real
// definition wins); removed when they land.
namespace engine { class GameObject; }
class IUpgradesView; class ICustomizationView;
IUpgradesView* BuildUpgradesArea(engine::GameObject*);
ICustomizationView* BuildCustomizationArea(engine::GameObject*);
void BuildGarageBackdrop();
#include "garage/customization_model.h"
#include "garage/upgrades_model.h"
#include "garage/windows/window_openers.h"
#include "garage/windows/dialog_window_model.h"
#include "engine/core/log.h"
__attribute__((weak)) UpgradesModel::UpgradesModel(IUpgradesView&, GarageLogic&, Progress::Game&, Progress::CarUpgrades&, Progress::PlayerUpgrades&, const GarageShopData&, std::function<void()>, CarController*, PlayerShopSkiner*) {}
__attribute__((weak)) void UpgradesModel::SetUpgradesPanel(bool) {}
__attribute__((weak)) void UpgradesModel::SetSuperCarUpgrades(bool) {}
__attribute__((weak)) void UpgradesModel::SetPreview(int, bool) {}
__attribute__((weak)) void UpgradesModel::ResetPreview() {}
__attribute__((weak)) void UpgradesModel::SetGunLevel(int) {}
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
__attribute__((weak)) CustomizationModel::CustomizationModel(ICustomizationView&, GarageLogic&, Progress::PlayerUpgrades&, Progress::Game&, const GarageShopData&, std::function<void()>) {}
__attribute__((weak)) void CustomizationModel::SetMainCustPanel(bool) {}
__attribute__((weak)) void CustomizationModel::DisableAll() {}
__attribute__((weak)) void CustomizationModel::ResetPreview() {}
__attribute__((weak)) bool CustomizationModel::IsSubPanelsOpened() const { return false; }
__attribute__((weak)) void CustomizationModel::IsSubPanelsOpened(bool) {}
__attribute__((weak)) bool CustomizationModel::IsAnimPlaying() const { return false; }
__attribute__((weak)) int CustomizationModel::CountSetsOfClothes() const { return 0; }
__attribute__((weak)) void CoinsAndFuelOpener::Open(engine::Component&, bool) { engine::Log::Info("stub coins window"); }
__attribute__((weak)) GetCoinsAndFuelModel* CoinsAndFuelOpener::model() const { return nullptr; }
__attribute__((weak)) void DialogOpener::Open(engine::Component&, DialogWindowModel::DialogType t, std::function<void()>, std::optional<bool>) { engine::Log::Info("stub dialog {}", int(t)); }
__attribute__((weak)) DialogWindowModel* DialogOpener::model() const { return nullptr; }
#include "engine/ui/focus_scope.h"
__attribute__((weak)) void engine::FocusScope::OnEnable() {}
__attribute__((weak)) void engine::FocusScope::OnDisable() {}

__attribute__((weak)) IUpgradesView* BuildUpgradesArea(engine::GameObject*) { return nullptr; }
__attribute__((weak)) ICustomizationView* BuildCustomizationArea(engine::GameObject*) { return nullptr; }
__attribute__((weak)) void BuildGarageBackdrop() {}
