#include "engine/xml/xml_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine::xml {

namespace {

std::string_view TrimXmlSpace(std::string_view s) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// .NET's round-trip form: the shortest digits, fixed notation unless the decimal exponent is
// below -5 or beyond max(digit count, round-trip precision), then "d.dddE+XX".
template <typename Real>
std::string FormatReal(Real value, int roundTripDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view s(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const auto e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.') digits += c;
    std::string_view exponentText = s.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int pointAt = exponent + 1;
    const int maxDigits = std::max(count, roundTripDigits);
    std::string out = negative ? "-" : "";
    if (pointAt > maxDigits || pointAt < -3) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (pointAt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAt), '0');
        out += digits;
    } else if (pointAt >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(pointAt - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(pointAt));
        out += '.';
        out.append(digits, static_cast<std::size_t>(pointAt));
    }
    return out;
}

template <typename Real>
bool ParseReal(std::string_view text, Real& out) {
    text = TrimXmlSpace(text);
    if (text == "INF") { out = std::numeric_limits<Real>::infinity(); return true; }
    if (text == "-INF") { out = -std::numeric_limits<Real>::infinity(); return true; }
    if (text == "NaN") { out = std::numeric_limits<Real>::quiet_NaN(); return true; }
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '.'))
        return false;
    Real value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ReadDigits(std::string_view& s, int count, int& out) {
    if (s.size() < static_cast<std::size_t>(count)) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        value = value * 10 + (s[i] - '0');
    }
    s.remove_prefix(static_cast<std::size_t>(count));
    out = value;
    return true;
}

bool Expect(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

}  // namespace

std::string FormatFloat(float value) { return FormatReal(value, 9); }
std::string FormatDouble(double value) { return FormatReal(value, 17); }

std::string FormatDateTime(DateTime value) {
    using namespace std::chrono;
    const auto ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(value.time_since_epoch());
    auto day = floor<days>(ticks);
    const year_month_day date{sys_days{day}};
    auto rest = ticks - day;
    const auto h = duration_cast<hours>(rest);
    rest -= h;
    const auto m = duration_cast<minutes>(rest);
    rest -= m;
    const auto sec = duration_cast<seconds>(rest);
    rest -= sec;
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                          static_cast<int>(h.count()), static_cast<int>(m.count()), static_cast<int>(sec.count()));
    std::string out(buffer, static_cast<std::size_t>(n));
    if (rest.count() > 0) {
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, "%07lld", static_cast<long long>(rest.count()));
        std::string f = fraction;
        while (f.back() == '0') f.pop_back();
        out += '.';
        out += f;
    }
    out += 'Z';
    return out;
}

bool ParseBool(std::string_view text, bool& out) {
    text = TrimXmlSpace(text);
    if (text == "true" || text == "1") { out = true; return true; }
    if (text == "false" || text == "0") { out = false; return true; }
    return false;
}

bool ParseInteger(std::string_view text, long long min, long long max, long long& out) {
    text = TrimXmlSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return false;
    if (value < min || value > max) return false;
    out = value;
    return true;
}

bool ParseFloat(std::string_view text, float& out) { return ParseReal(text, out); }
bool ParseDouble(std::string_view text, double& out) { return ParseReal(text, out); }

bool ParseDateTime(std::string_view text, DateTime& out) {
    using namespace std::chrono;
    std::string_view s = TrimXmlSpace(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!ReadDigits(s, 4, y) || !Expect(s, '-') || !ReadDigits(s, 2, mo) || !Expect(s, '-') || !ReadDigits(s, 2, d))
        return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return false;
    long long ticks = 0;  // 100 ns units within the second
    if (!s.empty() && s.front() == 'T') {
        s.remove_prefix(1);
        if (!ReadDigits(s, 2, h) || !Expect(s, ':') || !ReadDigits(s, 2, mi) || !Expect(s, ':') || !ReadDigits(s, 2, sec))
            return false;
        if (h > 23 || mi > 59 || sec > 59) return false;
        if (!s.empty() && s.front() == '.') {
            s.remove_prefix(1);
            int digits = 0;
            while (!s.empty() && std::isdigit(static_cast<unsigned char>(s.front()))) {
                if (digits < 7) {
                    ticks = ticks * 10 + (s.front() - '0');
                    ++digits;
                }
                s.remove_prefix(1);
            }
            if (digits == 0) return false;
            for (; digits < 7; ++digits) ticks *= 10;
        }
    }
    minutes offset{0};
    if (!s.empty()) {
        if (s == "Z") {
            s.remove_prefix(1);
        } else if (s.front() == '+' || s.front() == '-') {
            const int sign = s.front() == '-' ? -1 : 1;
            s.remove_prefix(1);
            int oh = 0, om = 0;
            if (!ReadDigits(s, 2, oh) || !Expect(s, ':') || !ReadDigits(s, 2, om) || oh > 14 || om > 59) return false;
            offset = minutes{sign * (oh * 60 + om)};
        }
        if (!s.empty()) return false;
    }
    // In seconds first: a year outside what a DateTime holds is not a valid date-time here.
    const std::optional<DateTime> whole =
        DateTimeFromSeconds(sys_days{date} + hours{h} + minutes{mi} + seconds{sec} - offset);
    if (!whole) return false;
    out = *whole + duration_cast<WallClock::duration>(duration<long long, std::ratio<1, 10'000'000>>{ticks});
    return true;
}

}  // namespace engine::xml
