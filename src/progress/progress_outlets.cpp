#include "progress/progress_outlets.h"

#include "engine/core/singleton.h"

ProgressOutlets* ProgressOutlets::current() { return engine::FindSingleton<ProgressOutlets>(); }
