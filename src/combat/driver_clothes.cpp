#include "combat/driver_clothes.h"

#include "vehicle/car2d_animator_skiner.h"

void DressDriver(Car2DAnimatorSkiner& skin, const Progress::PlayerUpgrades& clothes) {
    skin.ChangeProgres(clothes.hatActLev + 1, kHatClip);
    skin.ChangeProgres(clothes.jacketActLev + 1, kJacketClip);
    skin.ChangeProgres(clothes.strapActLev + 1, kBeltClip);
    skin.ChangeProgres(clothes.pantsActLev + 1, kPantsClip);
    skin.ChangeProgres(clothes.shoesActLev + 1, kShoesClip);
}
