/*
 * Passes each line of the engine's log on to the event of its kind: Write has LogTypeOf turn the
 * level into a kind, and EventOf picks the event to raise. The handler is registered by its
 * address from construction to destruction.
 */
#include "devtools/log_handler.h"

#include <array>

std::string_view LogTypeName(LogType type) {
    // The order must follow LogType's values, which index the array: Warning is 2 and gives the
    // third name.
    static constexpr std::array<std::string_view, kLogTypeCount> kNames{"Error", "Assert", "Warning", "Log",
                                                                        "Exception"};
    return kNames[static_cast<std::size_t>(type)];
}

// Yields only Error, Warning or Log, so Write never raises OnAssert or OnException.
LogType LogTypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return LogType::Error;
        case engine::LogLevel::Warning: return LogType::Warning;
        case engine::LogLevel::Info: break;
    }
    return LogType::Log;
}

LogHandler::LogHandler() { engine::Log::AddSink(this); }

LogHandler::~LogHandler() { engine::Log::RemoveSink(this); }

void LogHandler::Write(engine::LogLevel level, std::string_view text) { EventOf(LogTypeOf(level)).Raise(text); }

engine::Event<std::string_view>& LogHandler::EventOf(LogType type) {
    switch (type) {
        case LogType::Error: return OnError;
        case LogType::Assert: return OnAssert;
        case LogType::Warning: return OnWarning;
        case LogType::Exception: return OnException;
        case LogType::Log: break;
    }
    return OnLog;
}
