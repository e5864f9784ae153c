// The analytics facade. No event leaves the device; an analytics service attaches itself to
// `onEvent` without touching the callers. Callers pass an empty label and -1 unless they have more.
#pragma once

#include "engine/core/event.h"
#include "services/analytics_event.h"

#include <array>
#include <string>
#include <string_view>

struct AnalyticsRecord {
    std::string_view category;
    std::string_view event;
    std::string_view label;
    long value;
};

class AnalyticsManager {
public:
    // The days on which retention is worth counting.
    static constexpr std::array<int, 11> daysToLogRetention = {1, 2, 3, 4, 5, 6, 7, 14, 21, 28, 30};
    static inline std::string CurrentLevelName;
    // Where a service would plug in; empty: nothing is recorded.
    static inline engine::Event<const AnalyticsRecord&> onEvent;

    static void StartSession() {}
    static void EndSession() {}

    template <typename E>
    static void LogEvent(E value, std::string_view label = {}, long number = -1) {
        const auto name = Vantiro::Analytics::AnalyticsEvent::NameOf(value);
        LogEvent(name.type, name.value, label, number);
    }
    static void LogEvent(std::string_view category, std::string_view event, std::string_view label, long value) {
        onEvent.Raise({category, event, label, value});
    }

    // Days since the first start + 1, reported when the garage opens on a new day.
    static void LogRetention(int day);
    // The number of days played so far.
    static void LogRollingRetention(int day);
    // Remembers the active scene's name.
    static void TrackNewLevel();
};

// The second analytics channel; records nothing either.
class AnalyticsManagerPellwick {
public:
    static void StartSession() {}
    static void EndSession() {}
    static void LogEvent(std::string_view category, std::string_view action, std::string_view label, long value) {
        AnalyticsManager::LogEvent(category, action, label, value);
    }
};
