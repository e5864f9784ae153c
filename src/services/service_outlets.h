// The progress's outlets as the services provide them: analytics events and local notifications.
#pragma once

#include "progress/progress_outlets.h"

class ServiceOutlets final : public ProgressOutlets {
public:
    void LogRetention(int day) override;
    void LogRollingRetention(int days) override;
    int ScheduleLocalNotification(int id, std::string_view title, std::string_view message, int seconds) override;
    void ClearNotification(int id) override;

    // Plugs them into the running engine's progress.
    static void Plug();
};
