#include "progress/progress.h"

#include "progress/progress_dates.h"

#include <algorithm>

int Progress::Statistics::getTotalDaysInGame() {
    const std::string today = progress_dates::FormatDay(progress_dates::LocalToday());
    if (std::find(daysInGame.begin(), daysInGame.end(), today) == daysInGame.end()) daysInGame.push_back(today);
    return static_cast<int>(daysInGame.size());
}
