#include "level/authoring/pattern_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/xml/xml.h"
#include "level/authoring/authored_pattern.h"
#include "level/authoring/pattern_comparers.h"
#include "level/authoring/pattern_export.h"
#include "engine/core/replace_file.h"
#include "level/pattern_names.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace {

// The folder the next manager is made over.
struct PatternFolder {
    std::filesystem::path path = std::filesystem::path(DUSTRUN_SOURCE_DIR) / "assets" / "patterns";
};

std::filesystem::path& ConfiguredFolder() { return engine::OwnedSingleton<PatternFolder>().path; }

void CollectPatterns(const engine::Scene& scene, std::vector<AuthoredPattern*>& out) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->GetComponentsInChildren(out, true);
}

}  // namespace

PatternManager& PatternManager::instance() {
    return engine::OwnedSingleton<PatternManager>([] { return std::make_unique<PatternManager>(ConfiguredFolder()); });
}

bool PatternManager::Refresh() {
    engine::DropOwnedSingleton<PatternManager>();
    instance();
    return true;
}

void PatternManager::UseFolder(std::filesystem::path folder) { ConfiguredFolder() = std::move(folder); }

PatternManager::PatternManager(std::filesystem::path folder)
    : pathToPatterns(std::move(folder)), pathToLevel(pathToPatterns / kLevelFile) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    for (std::size_t i = 0; i < scenes.loadedCount(); ++i) CollectPatterns(*scenes.loaded(i), allPatterns);
    if (const engine::Scene* persistent = scenes.persistentScene()) CollectPatterns(*persistent, allPatterns);
    std::stable_sort(allPatterns.begin(), allPatterns.end(), PatternPositionComparer{});

    std::error_code ec;
    std::filesystem::create_directories(pathToPatterns, ec);
    for (const auto& entry : std::filesystem::directory_iterator(pathToPatterns, ec)) {
        if (entry.path().extension() != ".xml") continue;
        if (PatternNameContains(entry.path().filename().string(), "pattern")) allXmls.push_back(entry.path().stem().string());
    }
    std::sort(allXmls.begin(), allXmls.end());

    if (std::filesystem::exists(pathToLevel, ec)) {
        const auto text = engine::ReadFile(pathToLevel);
        std::string error = "cannot be read";
        if (!text || !engine::xml::Deserialize(*text, levelNode, &error))
            engine::Log::Error("{} is not valid: {}", pathToLevel.string(), error);
    } else {
        SaveLevel();
    }
}

std::optional<std::string> PatternManager::SavePattern(AuthoredPattern& pattern) {
    const std::optional<GameNode::PatternNode> node = ExportPattern(pattern);
    if (!node) {
        engine::Log::Error("Pattern {} has no ground segment and is not exported", pattern.PatternName);
        return std::nullopt;
    }
    if (!engine::ReplaceFile(pathToPatterns / (pattern.PatternName + ".xml"), engine::xml::Serialize(*node))) return std::nullopt;
    return pattern.PatternName;
}

bool PatternManager::SaveLevel() { return engine::ReplaceFile(pathToLevel, engine::xml::Serialize(levelNode)); }
