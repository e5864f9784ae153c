/*
 * Writes a short text report when the process dies of a fatal signal, and lets a later run pick it
 * up. InstallCrashReport prepares the path and the texts in advance and registers the handler, so
 * that OnFatalSignal has little left to do but write them out with the stack.
 * TakeUnseenCrashReport renames the report it finds, which is what marks it as seen.
 */
#include "engine/core/crash_report.h"

#include "engine/core/log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

// Filled once before any handler can run; read-only afterwards.
struct CrashState {
    std::string reportPath;
    std::string header;          // the first line of the report
    std::string printedMessage;  // what the terminal is told
    std::vector<char> altStack;  // so that a stack overflow can still be reported
};

CrashState& State() {
    static CrashState state;
    return state;
}

// write may take only part of the text, so the rest is sent in a loop. An error or a zero result
// gives up, as a handler has no one to tell.
void WriteAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

void OnFatalSignal(int signal) {
    const CrashState& state = State();
    const int fd = open(state.reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteAll(fd, state.header.data(), state.header.size());
        WriteText(fd, "signal: ");
        // The abbreviation comes without the SIG prefix, such as SEGV, and is null for an unknown
        // signal.
        WriteText(fd, sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
        WriteText(fd, "\nstack:\n");
        void* frames[kMaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
        close(fd);
        // The message names the report, so it is printed only if that file could be opened.
        WriteAll(STDERR_FILENO, state.printedMessage.data(), state.printedMessage.size());
    }
    // Die of the signal as if nothing had caught it: the exit status and a core dump stay honest.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and ends the
    // process when the handler returns.
    raise(signal);
}

}  // namespace

std::filesystem::path CrashReportPath(const std::filesystem::path& stateDir) { return stateDir / "crash.txt"; }

std::filesystem::path SeenCrashReportPath(const std::filesystem::path& stateDir) { return stateDir / "last-crash.txt"; }

bool InstallCrashReport(const std::filesystem::path& stateDir, const char* version) {
    std::error_code ec;
    std::filesystem::create_directories(stateDir, ec);
    if (ec) {
        Log::Warning("Crash reports: cannot create \"{}\" ({}); a crash leaves no report", stateDir.string(),
                     ec.message());
        return false;
    }
    CrashState& state = State();
    state.reportPath = CrashReportPath(stateDir).string();
    state.header = std::string("Dustrun ") + version + " crashed.\n";
    state.printedMessage = "Dustrun crashed; a report is in \"" + state.reportPath + "\"\n";
    // The first backtrace loads the unwinder, which is not safe inside a handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    // The system keeps the address of this buffer, so it must not be resized once sigaltstack has
    // been called.
    state.altStack.resize(std::max<std::size_t>(SIGSTKSZ, 64 * 1024));
    stack_t stack{};
    stack.ss_sp = state.altStack.data();
    stack.ss_size = state.altStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action{};
    action.sa_handler = OnFatalSignal;
    // SA_ONSTACK runs the handler on the buffer above. SA_RESETHAND restores the default action on
    // entry, so the same signal can't enter the handler twice.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
    return true;
}

std::optional<std::filesystem::path> TakeUnseenCrashReport(const std::filesystem::path& stateDir) {
    std::error_code ec;
    const std::filesystem::path report = CrashReportPath(stateDir);
    if (!std::filesystem::is_regular_file(report, ec)) return std::nullopt;
    const std::filesystem::path seen = SeenCrashReportPath(stateDir);
    std::filesystem::rename(report, seen, ec);
    // If the rename fails, the report is still returned from its old place and will be found again
    // next time.
    return ec ? report : seen;
}

}  // namespace engine
