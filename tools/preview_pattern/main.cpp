// Draws authored patterns to PNG files for review without playing them: one pattern by name,
// or every pattern of the library into a folder.
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "game/game_scenes.h"
#include "level/pattern_library.h"
#include "level/preview/pattern_preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Draw(engine::Engine& engine, const GameNode::PatternNode& pattern, const PreviewOptions& options,
          const fs::path& file) {
    PatternPreview preview(engine, pattern, options);
    if (!preview.SavePng(file)) return false;
    fmt::print("{}: {}x{}{}\n", file.string(), preview.frame().width, preview.frame().height,
               preview.standIns().empty() ? "" : fmt::format(" (stand-ins: {})", fmt::join(preview.standIns(), ", ")));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws an authored pattern (or every pattern, with --all) to a PNG file");
    std::string name;
    fs::path out;
    fs::path allDir;
    PreviewOptions options;
    app.add_option("name", name, "Pattern name, e.g. Pattern_Pat_main_01");
    app.add_option("out", out, "PNG file to write");
    app.add_option("--all", allDir, "Draw every pattern into this folder, one NAME.png each");
    app.add_option("--location", options.location, "Draw this location's background (1-5) behind the pattern")
        ->check(CLI::Range(1, 5));
    app.add_option("--height", options.height, "Picture height in pixels")->check(CLI::Range(16, 4096));
    app.add_option("--max-width", options.maxWidth, "Widest picture in pixels")->check(CLI::Range(16, 16384));
    CLI11_PARSE(app, argc, argv);
    if (allDir.empty() == (name.empty() || out.empty())) {
        std::fprintf(stderr, "give either NAME OUT.png or --all DIR\n%s", app.help().c_str());
        return 2;
    }

    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    // Every template the game has; what is still missing is drawn as a stand-in.
    RegisterGameScenes();
    const PatternLibrary library = PatternLibrary::Read(engine.assets());

    bool ok = true;
    if (!allDir.empty()) {
        std::error_code ec;
        fs::create_directories(allDir, ec);
        for (const GameNode::PatternNode& pattern : library.patterns)
            ok = Draw(engine, pattern, options, allDir / (pattern.name + ".png")) && ok;
    } else {
        const auto it = std::find_if(library.patterns.begin(), library.patterns.end(),
                                     [&](const GameNode::PatternNode& p) { return p.name == name; });
        if (it == library.patterns.end()) {
            std::fprintf(stderr, "no pattern named %s\n", name.c_str());
            ok = false;
        } else {
            ok = Draw(engine, *it, options, out);
        }
    }
    engine.Shutdown();
    return ok ? 0 : 1;
}
