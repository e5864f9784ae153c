// Every line the game logs, raised again by its kind for the debug panel. The engine's levels
// map onto the panel's kinds: information is "Log", a warning "Warning", an error "Error".
#pragma once

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <string_view>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
inline constexpr int kLogTypeCount = 5;

// "Error", "Assert", "Warning", "Log", "Exception".
std::string_view LogTypeName(LogType type);
LogType LogTypeOf(engine::LogLevel level);

class LogHandler : public engine::LogSink {
public:
    engine::Event<std::string_view> OnError;
    engine::Event<std::string_view> OnAssert;
    engine::Event<std::string_view> OnWarning;
    engine::Event<std::string_view> OnLog;
    engine::Event<std::string_view> OnException;

    // Attached to the running engine's log for the handler's life.
    LogHandler();
    ~LogHandler() override;
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;

    void Write(engine::LogLevel level, std::string_view text) override;
    engine::Event<std::string_view>& EventOf(LogType type);
};
