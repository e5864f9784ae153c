// The analytics facade. No event leaves the device: each call writes one info line, so that a
// service can be attached here later without touching the callers.
#pragma once

class AnalyticsManager {
public:
    // Days since the first start + 1, reported when the garage opens on a new day.
    static void LogRetention(int day);
    // The number of days played so far.
    static void LogRollingRetention(int day);
};
