// Loads the pattern sources as live authored patterns in a headless engine and writes their
// pattern files, "Level.xml", the endless pool "LevelEndless.xml" and its enemy rules
// "EndlessAIs.xml"; with --check, compares what it wrote against a folder.
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "game/game_scenes.h"
#include "level/authoring/source_export.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

bool SameText(const fs::path& a, const fs::path& b) {
    const auto x = engine::ReadFile(a);
    const auto y = engine::ReadFile(b);
    return x && y && *x == *y;
}

// Every file written must equal its counterpart, and every pattern file there must have a source.
bool Check(const std::set<std::string>& written, const fs::path& out, const fs::path& against) {
    bool current = true;
    for (const std::string& file : written) {
        if (SameText(out / file, against / file)) continue;
        std::fprintf(stderr, "Exported pattern is stale: %s (run pattern_export to refresh %s)\n",
                     fs::path(file).stem().c_str(), against.c_str());
        current = false;
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(against, ec)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".xml" || file.find("Pattern") == std::string::npos || written.count(file)) continue;
        std::fprintf(stderr, "Exported pattern has no source: %s\n", entry.path().stem().c_str());
        current = false;
    }
    return current;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Exports the authored pattern sources into pattern files, Level.xml and the endless run's files");
    fs::path sourcesDir = fs::path(DUSTRUN_SOURCE_DIR) / "assets" / "patterns" / "src";
    fs::path outDir = fs::path(DUSTRUN_SOURCE_DIR) / "assets" / "patterns";
    fs::path checkDir;
    app.add_option("--sources", sourcesDir, "Folder of pattern sources");
    app.add_option("--out", outDir, "Folder the pattern files are written to");
    app.add_option("--check", checkDir, "Fail when the exported files differ from this folder's");
    CLI11_PARSE(app, argc, argv);

    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    RegisterGameScenes();

    const SourceExport result = SourceExport::Run(sourcesDir, outDir);
    for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
    bool ok = result.ok;
    if (!checkDir.empty() && !Check(result.written, outDir, checkDir)) ok = false;
    engine.Shutdown();
    return ok ? 0 : 1;
}
