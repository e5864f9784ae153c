#include "services/analytics_manager.h"

#include "engine/core/engine.h"

#include <algorithm>
#include <string>

namespace {

void LogDay(std::string_view category, int day) {
    const auto& days = AnalyticsManager::daysToLogRetention;
    if (std::find(days.begin(), days.end(), day) == days.end()) return;
    const std::string label = std::to_string(day);
    AnalyticsManager::LogEvent(category, "day", label, day);
}

}  // namespace

void AnalyticsManager::LogRetention(int day) { LogDay("retention", day); }

void AnalyticsManager::LogRollingRetention(int day) { LogDay("rolling_retention", day); }

void AnalyticsManager::TrackNewLevel() {
    if (engine::Scene* scene = engine::Engine::Get().scenes().activeScene()) CurrentLevelName = scene->name();
}
