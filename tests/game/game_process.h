// The built game run as a process of its own: its exit, and what it printed on both streams.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

// A folder of the test's own under the temporary folder, empty at the start and gone at the end.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

struct GameProcess {
    int exitCode = -1;  // -1 when it died of a signal
    int signal = 0;
    std::string output;  // stdout and stderr together
};

// `environment` goes before the game ("XDG_STATE_HOME=/tmp/x"), `arguments` after it.
inline GameProcess RunGame(const std::string& arguments, const std::string& environment = "") {
    GameProcess run;
    // No core file from a test that crashes the game on purpose.
    const std::string command = "ulimit -c 0; env " + environment + " " + DUSTRUN_GAME_BINARY + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    // The shell reports a child killed by a signal as 128 + the signal.
    if (WIFEXITED(status) && WEXITSTATUS(status) > 128) {
        run.signal = WEXITSTATUS(status) - 128;
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    return run;
}
