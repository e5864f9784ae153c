// A crash leaves a short report with a stack trace in the state folder, and the next start says so once.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The report a crash writes, in `stateDir`.
std::filesystem::path CrashReportPath(const std::filesystem::path& stateDir);
// The report of an earlier crash, kept once it has been mentioned.
std::filesystem::path SeenCrashReportPath(const std::filesystem::path& stateDir);

// Installs the handlers of the fatal signals. Everything the handler needs (the report's path, its
// header, a stack of its own) is prepared here, since a signal handler may only use
// async-signal-safe calls. False (with one warning) when the state folder cannot be created.
bool InstallCrashReport(const std::filesystem::path& stateDir, const char* version);

// The report an earlier run left and no start has mentioned yet; it is moved to
// SeenCrashReportPath, so the following start is silent about it.
std::optional<std::filesystem::path> TakeUnseenCrashReport(const std::filesystem::path& stateDir);

}  // namespace engine
