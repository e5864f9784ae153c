// The engine's log: info, warning and error lines to stderr and to any attached sinks.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) { Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...)); }

    // Through the running engine's route; without an engine, to stderr alone.
    static void Write(LogLevel level, std::string_view text);

    // The running engine's route (an engine must be running).
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Lines below this level are not printed to stderr (sinks still get them).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Outside text (a stored value, a file's content) as it goes into a log line: the first `limit`
// bytes, cut between characters, then "…" and the whole length, so that a huge value gives a
// short line and no huge copies.
std::string LogClip(std::string_view text, std::size_t limit = 64);

// Where one engine's lines go: stderr from a level up, and the attached sinks.
class LogRoute {
public:
    void Write(LogLevel level, std::string_view text);

    // Sinks are not owned; a sink must detach itself before it dies.
    void AddSink(LogSink* sink);
    void RemoveSink(LogSink* sink);

    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;

private:
    std::vector<LogSink*> sinks_;
};

// Collects every line the running engine logs while it lives; tests read it.
class LogCapture : public LogSink {
public:
    LogCapture() { Log::AddSink(this); }
    ~LogCapture() override { Log::RemoveSink(this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override { lines.push_back({level, std::string(text)}); }

    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines.clear(); }

    std::vector<LogLine> lines;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
