/*
 * Sends log lines to stderr and to attached sinks, and helps to search captured lines and shorten
 * long text. The static Log functions forward to the LogRoute of the running engine. With no
 * engine, Write prints straight to stderr and RemoveSink does nothing, while the other static
 * functions need an engine to exist.
 */
#include "engine/core/log.h"

#include "engine/core/engine.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

void PrintLine(LogLevel level, std::string_view text) {
    // A string_view need not end in a zero byte, so the length goes along, as the int that %.*s
    // expects.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Engine::Exists())
        Engine::Get().log().Write(level, text);
    else
        PrintLine(level, text);
}

void Log::AddSink(LogSink* sink) { Engine::Get().log().AddSink(sink); }
void Log::RemoveSink(LogSink* sink) {
    if (Engine::Exists()) Engine::Get().log().RemoveSink(sink);
}
void Log::SetConsoleLevel(LogLevel level) { Engine::Get().log().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { Engine::Get().log().consoleEnabled = enabled; }

void LogRoute::Write(LogLevel level, std::string_view text) {
    // The level and the switch hold back console output only; sinks get every line.
    if (consoleEnabled && level >= consoleLevel) PrintLine(level, text);
    if (sinks_.empty()) return;
    // A copy: a sink may detach itself while being written to.
    for (LogSink* sink : std::vector<LogSink*>(sinks_)) sink->Write(level, text);
}

void LogRoute::AddSink(LogSink* sink) { sinks_.push_back(sink); }

// Removes every entry for this sink, so one call undoes repeated adds.
void LogRoute::RemoveSink(LogSink* sink) { std::erase(sinks_, sink); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::string LogClip(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // With limit 4, "abcé" takes 5 bytes and byte 4 is the second half of "é", so the cut moves
    // back to 3 and the result starts with "abc". The added suffix may make the result longer than
    // the limit.
    std::size_t cut = limit;
    // Back to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}… ({} bytes)", text.substr(0, cut), text.size());
}

}  // namespace engine
