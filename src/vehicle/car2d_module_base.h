// Base of the vehicle modules: an enabled flag and an inited flag, each with a hook that runs
// when the flag rises.
#pragma once

#include "engine/core/component.h"

class Car2DModuleBase : public engine::Component {
public:
    bool moduleEnabled() const { return _enabled; }
    void moduleEnabled(bool enabled);
    bool moduleInited() const { return _inited; }
    void moduleInited(bool inited);

    virtual void onModuleEnable() = 0;
    virtual void onModuleInited() = 0;

protected:
    // A module starts switched off: it acts once its vehicle is enabled.
    bool _enabled = false;
    bool _inited = false;
};
