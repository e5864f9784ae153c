#include "progress/transfer/ftp_list_detail.h"

#include "engine/core/engine.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <regex>

namespace {

const std::regex& ListingLine() {
    static const std::regex pattern(
        R"(^([\-ld])([\-rwx]{9})\s+(\d+)\s+(\w+)\s+(\w+)\s+(\d+)\s+(\w{3})\s+(\d{1,2})\s+([\d:]{4,5})\s+(.*)$)");
    return pattern;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<unsigned> MonthNumber(std::string_view abbreviation) {
    static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    if (abbreviation.size() != 3) return std::nullopt;
    std::string lower;
    for (char c : abbreviation) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (unsigned i = 0; i < kMonths.size(); ++i)
        if (kMonths[i] == lower) return i + 1;
    return std::nullopt;
}

}  // namespace

std::optional<ConfigSettings::FTPListDetail> ConfigSettings::FTPListDetail::Parse(std::string_view line) {
    // Servers end their lines with CR LF.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(line.begin(), line.end(), m, ListingLine())) return std::nullopt;
    FTPListDetail entry;
    entry.Dir = m[1].str();
    entry.Permission = m[2].str();
    entry.Filecode = m[3].str();
    entry.Owner = m[4].str();
    entry.Group = m[5].str();
    entry.Size = Number(m[6].str()).value_or(0);
    entry.Month = m[7].str();
    entry.Day = m[8].str();
    entry.YearTime = m[9].str();
    entry.Name = m[10].str();
    return entry;
}

std::optional<engine::DateTime> ConfigSettings::FTPListDetail::Date() const {
    using namespace std::chrono;
    const auto month = MonthNumber(Month);
    const auto day = Number(Day);
    if (!month || !day) return std::nullopt;
    int yearNumber = 0;
    minutes timeOfDay{0};
    if (const auto colon = YearTime.find(':'); colon != std::string::npos) {
        const auto hour = Number(std::string_view(YearTime).substr(0, colon));
        const auto minute = Number(std::string_view(YearTime).substr(colon + 1));
        if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
        timeOfDay = hours(*hour) + minutes(*minute);
        const year_month_day today{floor<days>(engine::Engine::Get().clock().Now())};
        yearNumber = static_cast<int>(today.year());
    } else {
        const auto yearValue = Number(YearTime);
        if (!yearValue) return std::nullopt;
        yearNumber = *yearValue;
    }
    const year_month_day date{year(yearNumber), std::chrono::month(*month), std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + timeOfDay;
}

std::string ConfigSettings::FTPListDetail::ToString() const {
    std::string shortDate;
    if (const auto date = Date()) {
        const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(*date)};
        shortDate = fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                static_cast<int>(ymd.year()));
    }
    return fmt::format("{} {} {} {} {} {} {} {}", Dir, Permission, Filecode, Owner, Group, Size, shortDate, Name);
}
