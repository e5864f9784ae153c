// The race's result window offers the rate-us prompt, which sits above the race in the layers.
#pragma once

void PlugRateUsIntoResults();
