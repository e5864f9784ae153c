// The windows opened on top of other screens: "GetCoinsAndFuel" and "DialogCanvas".
#pragma once

void RegisterGarageWindowScenes();
