#include "vehicle/car2d_module_base.h"

void Car2DModuleBase::moduleEnabled(bool enabled) {
    const bool rises = enabled && !_enabled;
    _enabled = enabled;
    if (rises) onModuleEnable();
}

void Car2DModuleBase::moduleInited(bool inited) {
    const bool rises = inited && !_inited;
    _inited = inited;
    if (rises) onModuleInited();
}
