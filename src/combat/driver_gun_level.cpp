#include "combat/driver_gun_level.h"

#include <algorithm>

int DriverGunLevel(int gunActLev, int activeCar, bool superGunEquiped) {
    if (superGunEquiped) return kSuperGunLevel;
    if (activeCar > 0) return std::max(gunActLev, kBestOrdinaryGunLevel);
    return gunActLev;
}

Audio::Action DriverShotSound(int gunLevel) {
    using A = Audio::Action;
    switch (gunLevel) {
        case 0: return A::OnShootGun0;
        case 1: return A::OnShootGun1;
        case 2: return A::OnShootGun2;
        case 3: return A::OnShootGun3;
        case 4: return A::OnShootGun4;
        case 5: return A::OnShootGun5;
        case kSuperGunLevel: return A::OnShootEnemyGun1;
        default: return A::OnShootGun0;
    }
}
