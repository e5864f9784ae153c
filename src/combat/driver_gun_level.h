// Which gun the driver carries: the bought level on the base car, the best ordinary gun on every
// other vehicle, the super gun above all; and the shot sound of each gun.
#pragma once

#include "audio/audio.h"

inline constexpr int kSuperGunLevel = 6;
inline constexpr int kBestOrdinaryGunLevel = 5;

// gunActLev: the bought level 0 to 5; activeCar: the vehicle index.
int DriverGunLevel(int gunActLev, int activeCar, bool superGunEquiped);

// The shot sound of a gun level 0 to 6.
Audio::Action DriverShotSound(int gunLevel);
