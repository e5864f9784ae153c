// Exec-to-menu of a returning player, side by side with a bare SDL program (init, a window, a
// renderer, one presented frame) started the same way in the same run. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/startup_bench [runs] [path/to/dustrun]
// A first start (the logo in full) makes the returning player's data folder; then each run starts
// the bare program and the game in turn and times exec to the bare program's present and to the
// game's line for its first menu frame on screen.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kBareLine = "bare: presented";
constexpr const char* kMenuLine = "Main menu on screen";
constexpr int kTimeoutMs = 60000;

int BareSdl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 200, 150, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "%s\n", kBareLine);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Seconds from exec until a line of the child's stderr holds `marker`; negative when it never came.
// The child is asked to quit (as the desktop's close would) once the line is seen.
double TimeToLine(const std::vector<std::string>& argv, const char* marker) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string seen;
    double seconds = -1;
    pollfd waitFor{pipeFds[0], POLLIN, 0};
    while (seconds < 0 && poll(&waitFor, 1, kTimeoutMs) > 0) {
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(marker) != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (seconds >= 0) kill(pid, SIGTERM);
    else kill(pid, SIGKILL);
    // Drain, so the child never blocks on a full pipe while it quits.
    char sink[4096];
    while (read(pipeFds[0], sink, sizeof sink) > 0) {}
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--bare") return BareSdl();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string game = argc > 2 ? argv[2] : (self.parent_path().parent_path() / "dustrun").string();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display (run it under xvfb-run)\n");
        return 2;
    }
    char folder[] = "/tmp/dustrun-startup-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::vector<std::string> gameArgs = {game, "--data-dir", folder};

    const double first = TimeToLine(gameArgs, kMenuLine);
    std::vector<double> bare, returning;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(TimeToLine({self.string(), "--bare"}, kBareLine));
        returning.push_back(TimeToLine(gameArgs, kMenuLine));
    }
    std::filesystem::remove_all(folder);
    std::printf("first start, exec to menu:     %.3f s (the logo in full)\n", first);
    std::printf("bare SDL, exec to present:     median %.3f s, best %.3f s over %d runs\n", Median(bare),
                *std::min_element(bare.begin(), bare.end()), runs);
    std::printf("returning player, exec to menu: median %.3f s, best %.3f s over %d runs\n", Median(returning),
                *std::min_element(returning.begin(), returning.end()), runs);
    const bool missing = first < 0 || std::any_of(returning.begin(), returning.end(), [](double s) { return s < 0; });
    return missing ? 1 : 0;
}
