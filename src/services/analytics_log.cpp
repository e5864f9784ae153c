#include "services/analytics_log.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "progress/progress.h"
#include "services/json_text.h"

#include <fmt/format.h>

#include <ctime>
#include <memory>
#include <system_error>

namespace {

std::unique_ptr<AnalyticsLog>& Instance() {
    static std::unique_ptr<AnalyticsLog> log;
    return log;
}

std::string UtcStamp(engine::DateTime when) {
    const std::time_t seconds = engine::WallClock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                       utc.tm_min, utc.tm_sec);
}

bool ConsentRefused() { return Progress::game().GDPRads == "0"; }

}  // namespace

void AnalyticsLog::Open(const std::filesystem::path& path) {
    auto log = std::make_unique<AnalyticsLog>();
    log->path_ = path;
    AnalyticsLog* self = log.get();
    log->subscription_ = AnalyticsManager::onEvent.Subscribe([self](const AnalyticsRecord& r) { self->Write(r); });
    Instance() = std::move(log);
}

void AnalyticsLog::Close() { Instance().reset(); }

bool AnalyticsLog::isOpen() { return Instance() != nullptr; }

std::string AnalyticsLog::Line(const AnalyticsRecord& record) {
    std::string line = fmt::format("{{\"time\":\"{}\",\"category\":\"", UtcStamp(engine::Engine::Get().clock().Now()));
    AppendJsonEscaped(line, record.category);
    line += "\",\"event\":\"";
    AppendJsonEscaped(line, record.event);
    line += "\",\"label\":\"";
    AppendJsonEscaped(line, record.label);
    line += fmt::format("\",\"value\":{}}}\n", record.value);
    return line;
}

void AnalyticsLog::Write(const AnalyticsRecord& record) {
    if (failed_ || ConsentRefused()) return;
    const std::string line = Line(record);
    if (!file_.is_open() && !OpenFile()) return;
    // The log an earlier run left nearly full rotates here too, before its first line.
    if (size_ > 0 && size_ + line.size() > kRotateBytes && !Rotate()) return;
    file_ << line << std::flush;
    if (!file_) return Fail("the write failed");
    size_ += line.size();
}

bool AnalyticsLog::Rotate() {
    file_.close();
    std::filesystem::path old = path_;
    old += ".1";
    std::error_code error;
    std::filesystem::rename(path_, old, error);
    if (error) {
        Fail(error.message());
        return false;
    }
    return OpenFile();
}

bool AnalyticsLog::OpenFile() {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    file_.open(path_, std::ios::app | std::ios::binary);
    if (!file_) {
        Fail("it cannot be opened");
        return false;
    }
    size_ = std::filesystem::file_size(path_, error);
    if (error) size_ = 0;
    return true;
}

void AnalyticsLog::Fail(const std::string& why) {
    failed_ = true;
    file_.close();
    engine::Log::Warning("Analytics: cannot write the log \"{}\" ({}); events are dropped", path_.string(), why);
}
