// What the progress sends beyond the game: the days of play to the analytics, and the fuel store's
// reminder to the device. The services are built on the progress, so they plug their outlets in
// (ServiceOutlets, at the game's set-up); with none plugged in nothing goes out.
#pragma once

#include <string_view>

class ProgressOutlets {
public:
    virtual ~ProgressOutlets() = default;

    // The retention day (1 on the first day) and the number of days played.
    virtual void LogRetention(int day) = 0;
    virtual void LogRollingRetention(int days) = 0;
    // On channel "channel" + id, firing `seconds` from now; returns the platform's id.
    virtual int ScheduleLocalNotification(int id, std::string_view title, std::string_view message, int seconds) = 0;
    // Cancels the notification with that platform id and drops its progress entries; -1 does nothing.
    virtual void ClearNotification(int id) = 0;

    // The running engine's outlets; null when none are plugged in.
    static ProgressOutlets* current();
};
