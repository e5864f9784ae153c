// Soak: 100,000 headless frames with 1,000 scene loads, round the game's screens (the menu, the
// garage, a race) with the progress kept in a scratch data folder. Prints resident memory after
// the warm-up and at the end, and its growth per load fitted over the loads after the warm-up.
// Built with ASan (LeakSanitizer), the run also fails on any leak at exit.
//   soak [--frames N] [--loads N] [--scenes Menu,Garage,Trip]
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/game_scenes.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Resident memory in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    std::istringstream in{std::string(text)};
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Least-squares slope of y over x.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 100'000;
    long loads = 1'000;
    std::vector<std::string> scenes = {"Menu", "Garage", "Trip"};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--frames") frames = std::atol(argv[i + 1]);
        else if (flag == "--loads") loads = std::atol(argv[i + 1]);
        else if (flag == "--scenes") scenes = Split(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: soak [--frames N] [--loads N] [--scenes A,B,...]\n");
            return 2;
        }
    }
    if (frames <= 0 || loads <= 0 || scenes.empty()) return 2;
    const long framesPerLoad = frames / loads;
    const long warmUp = loads / 10;

    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("dustrun-soak-" + std::to_string(::getpid()));
    std::vector<double> atLoad, resident;
    // Components alive at the end of each screen's last visit: shows that every screen was built.
    std::vector<std::size_t> components(scenes.size());
    long warmResident = 0;
    {
        engine::EngineConfig config;
        config.consoleLog = false;
        config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        config.seed = 1;
        engine::Engine engine(std::move(config));
        engine::OpenPreferences(dataDir);
        RegisterGameScenes();
        for (long load = 0; load < loads; ++load) {
            engine.scenes().LoadScene(scenes[static_cast<std::size_t>(load) % scenes.size()]);
            for (long f = 0; f < framesPerLoad; ++f) engine.RunFrame();
            components[static_cast<std::size_t>(load) % scenes.size()] = engine.componentCount();
            if (load == warmUp) warmResident = ResidentBytes();
            if (load >= warmUp) {
                atLoad.push_back(static_cast<double>(load));
                resident.push_back(static_cast<double>(ResidentBytes()));
            }
        }
        engine.Shutdown();
        engine::ClosePreferences();
    }
    std::filesystem::remove_all(dataDir);

    const long endResident = static_cast<long>(resident.back());
    std::printf("soak: %ld frames, %ld loads round", framesPerLoad * loads, loads);
    for (std::size_t i = 0; i < scenes.size(); ++i) std::printf(" %s (%zu components)", scenes[i].c_str(), components[i]);
    std::printf("\nresident after %ld warm-up loads: %.1f MB; at the end: %.1f MB\n", warmUp, warmResident / 1048576.0,
                endResident / 1048576.0);
    std::printf("growth per load after the warm-up: %.0f bytes (fitted), %.0f bytes (end minus warm-up)\n",
                Slope(atLoad, resident), static_cast<double>(endResident - warmResident) / static_cast<double>(loads - warmUp));
    return 0;
}
