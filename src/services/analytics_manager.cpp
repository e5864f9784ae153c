#include "services/analytics_manager.h"

#include "engine/core/log.h"

void AnalyticsManager::LogRetention(int day) { engine::Log::Info("Analytics: retention day {}", day); }

void AnalyticsManager::LogRollingRetention(int day) { engine::Log::Info("Analytics: rolling retention day {}", day); }
