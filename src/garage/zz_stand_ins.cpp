// Weak stand-ins for the garage pieces being written in parallel (last in link order, so a real
// definition wins); removed when they land.
namespace engine { class GameObject; }
class IPremiumView;
IPremiumView* BuildPremiumArea(engine::GameObject*);
#include "garage/premium_model.h"
__attribute__((weak)) PremiumModel::PremiumModel(IPremiumView&, GarageModel&) {}
__attribute__((weak)) void PremiumModel::SetPremiumPanel(bool) {}
__attribute__((weak)) void PremiumModel::ResetSkiner() {}
__attribute__((weak)) void PremiumModel::SetLoadingObjActive(bool) {}
__attribute__((weak)) bool PremiumModel::IsAnimPlaying() const { return false; }
__attribute__((weak)) void PremiumModel::HideItem(int) {}

__attribute__((weak)) IPremiumView* BuildPremiumArea(engine::GameObject*) { return nullptr; }
