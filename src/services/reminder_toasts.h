// Where a reminder goes when the desktop has no notification service: a toast the game draws over
// whatever screen is up. The interface that draws it listens here.
#pragma once

#include "engine/core/event.h"

#include <string_view>

struct ReminderToasts {
    // Raised with the reminder's title and text.
    static engine::Event<std::string_view, std::string_view>& requested();
};
