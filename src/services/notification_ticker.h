// Lets the notification service deliver due reminders once a frame, on a scene object of its own
// that every scene load keeps.
#pragma once

#include "engine/core/component.h"

class NotificationTicker : public engine::Component {
public:
    static constexpr const char* kObjectName = "_notifications";

    // Made once per run.
    static void EnsureRunning();

    void Update() override;
    void OnDestroy() override;
};
