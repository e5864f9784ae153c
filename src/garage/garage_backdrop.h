// The workshop behind the garage's vehicle and driver figure, in world space: corrugated walls,
// the open door onto the desert at dusk, the floor, the lift the vehicle stands on, the props.
#pragma once

// The figure stands on the floor's top; the vehicle's wheels on the lift's deck, centred under
// the spawn point's x.
inline constexpr float kGarageFloorTop = -11;
inline constexpr float kGarageLiftTop = -10;
inline constexpr float kGarageLiftX = -4;

// Fills the view of both garage camera poses at every aspect from 4:3 to 21:9.
void BuildGarageBackdrop();
