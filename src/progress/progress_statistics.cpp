#include "progress/progress_records.h"

#include "progress/progress_dates.h"

#include <algorithm>

namespace progress_records {

int Statistics::getTotalDaysInGame() {
    const std::string today = progress_dates::FormatDay(progress_dates::LocalToday());
    if (std::find(daysInGame.begin(), daysInGame.end(), today) == daysInGame.end()) daysInGame.push_back(today);
    return static_cast<int>(daysInGame.size());
}

}  // namespace progress_records
