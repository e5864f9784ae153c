#include "vehicle/car2d_animator_skiner.h"

#include "engine/core/game_object.h"
#include "progress/progress.h"

namespace {

constexpr int kRiddenBeast = 4;

}  // namespace

void Car2DAnimatorSkiner::Init() { SkinChanging = gameObject().GetComponentInChildren<engine::Animation>(); }

void Car2DAnimatorSkiner::ChangeProgres(int _progress, std::string_view animation, std::optional<std::string_view> boolname) {
    engine::Animation* player = SkinChanging.Get();
    if (!player) return;
    const bool beastHull = Progress::game().activeCar == kRiddenBeast && animation == "HullDamage";
    if (player->clip(animation) && !beastHull) player->Sample(animation, static_cast<float>(_progress));
    if (boolname && player->clip(*boolname)) {
        player->speed = 1;
        player->Play(*boolname);
    }
}
