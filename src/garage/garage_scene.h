// The "Garage" scene.
#pragma once

void RegisterGarageScene();
