#include "services/analytics_report.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// The fields of one log line, a flat JSON object of texts and whole numbers.
struct LineFields {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, long, std::less<>> numbers;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<LineFields> Object() {
        LineFields fields;
        if (!Take('{')) return std::nullopt;
        if (Take('}')) return End(fields);
        do {
            auto key = Text();
            if (!key || !Take(':')) return std::nullopt;
            Skip();
            if (Peek() == '"') {
                auto value = Text();
                if (!value) return std::nullopt;
                fields.texts[*key] = *value;
            } else {
                auto value = Number();
                if (!value) return std::nullopt;
                fields.numbers[*key] = *value;
            }
        } while (Take(','));
        if (!Take('}')) return std::nullopt;
        return End(fields);
    }

private:
    std::optional<LineFields> End(LineFields& fields) {
        Skip();
        if (i_ != text_.size()) return std::nullopt;
        return std::move(fields);
    }
    void Skip() {
        while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t' || text_[i_] == '\r')) ++i_;
    }
    char Peek() const { return i_ < text_.size() ? text_[i_] : '\0'; }
    bool Take(char c) {
        Skip();
        if (Peek() != c) return false;
        ++i_;
        return true;
    }
    std::optional<std::string> Text() {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (i_ < text_.size()) {
            const char c = text_[i_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= text_.size()) return std::nullopt;
            const char e = text_[i_++];
            if (e == 'u') {
                if (i_ + 4 > text_.size()) return std::nullopt;
                const std::string hex(text_.substr(i_, 4));
                char* end = nullptr;
                const long code = std::strtol(hex.c_str(), &end, 16);
                if (end != hex.c_str() + 4) return std::nullopt;
                // The log escapes control characters only; anything wider is kept as a mark.
                out += code < 0x80 ? static_cast<char>(code) : '?';
                i_ += 4;
            } else if (e == 'n') {
                out += '\n';
            } else if (e == 't') {
                out += '\t';
            } else {
                out += e;
            }
        }
        return std::nullopt;
    }
    std::optional<long> Number() {
        const std::size_t start = i_;
        if (Peek() == '-') ++i_;
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9') ++i_;
        if (i_ == start || (i_ == start + 1 && text_[start] == '-')) return std::nullopt;
        return std::strtol(std::string(text_.substr(start, i_ - start)).c_str(), nullptr, 10);
    }

    std::string_view text_;
    std::size_t i_ = 0;
};

}  // namespace

AnalyticsReport AnalyticsReport::Read(std::istream& log) {
    AnalyticsReport report;
    std::string line;
    while (std::getline(log, line)) {
        if (line.empty()) continue;
        const auto fields = Reader(line).Object();
        const auto text = [&fields](std::string_view key) -> const std::string* {
            const auto found = fields->texts.find(key);
            return found == fields->texts.end() ? nullptr : &found->second;
        };
        const std::string* time = fields ? text("time") : nullptr;
        const std::string* category = fields ? text("category") : nullptr;
        const std::string* event = fields ? text("event") : nullptr;
        if (!time || time->size() < 10 || !category || !event) {
            ++report.unreadLines;
            continue;
        }
        ++report.events;
        ++report.perEvent[*category + "/" + *event];
        ++report.perDay[time->substr(0, 10)];
        const auto value = fields->numbers.find("value");
        if (value == fields->numbers.end()) continue;
        if (*category == "retention") report.retention.insert(value->second);
        if (*category == "rolling_retention") report.rollingRetention.insert(value->second);
    }
    return report;
}

void AnalyticsReport::Print(std::ostream& out) const {
    out << fmt::format("events: {}\n", events);
    if (unreadLines > 0) out << fmt::format("unread lines: {}\n", unreadLines);
    out << "per event:\n";
    for (const auto& [name, count] : perEvent) out << fmt::format("  {:<40} {}\n", name, count);
    out << fmt::format("per day ({} days played):\n", perDay.size());
    for (const auto& [day, count] : perDay) out << fmt::format("  {} {}\n", day, count);
    const auto days = [](const std::set<long>& set) {
        std::string text;
        for (const long d : set) text += fmt::format("{}{}", text.empty() ? "" : " ", d);
        return text.empty() ? std::string("none") : text;
    };
    out << fmt::format("retention days: {}\nrolling retention days: {}\n", days(retention), days(rollingRetention));
}
