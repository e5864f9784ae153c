// The hidden way into the developer tools: raised when the menu's secret button has been tapped
// often enough. The debug console listens to it once it exists; until then nobody does.
#pragma once

#include "engine/core/event.h"

struct DebugConsoleRequest {
    static inline engine::Event<> OnRequested;
};
