#include "progress/fuel_clock_text.h"

#include <cstdio>

namespace fuel_clock_text {

using namespace std::chrono;

std::string Format(engine::DateTime date) {
    const sys_seconds whole = floor<seconds>(date);
    const sys_days day = floor<days>(whole);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{whole - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02u.%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.day()), static_cast<unsigned>(ymd.month()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<engine::DateTime> Parse(std::string_view text) {
    constexpr std::string_view shape = "dddd.dd.dd dd:dd:dd";
    if (text.size() != shape.size()) return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
    }
    auto number = [text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const year_month_day ymd{year{number(0, 4)}, month{static_cast<unsigned>(number(8, 2))},
                             day{static_cast<unsigned>(number(5, 2))}};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    // Counted in seconds first: a year the clock cannot hold is unreadable, not a wrapped date.
    return engine::DateTimeFromSeconds(sys_days{ymd} + hours{h} + minutes{m} + seconds{s});
}

}  // namespace fuel_clock_text
