// The race scene "Trip" and the object templates it uses.
#pragma once

void RegisterTripScene();
