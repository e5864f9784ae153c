#include "level/pattern_library.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/xml/xml.h"
#include "level/level_generator.h"
#include "level/pattern_names.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

namespace {

// Walks a record's fields and finds any real number that is not finite.
struct FiniteCheck {
    bool finite = true;

    template <typename F>
    void operator()(const char*, F& field) {
        Check(field);
    }

    template <typename T>
    void Check(T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            finite = finite && std::isfinite(value);
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
            Check(value.x);
            Check(value.y);
        } else if constexpr (engine::xml::kIsSequence<T>) {
            for (auto& item : value) Check(item);
        } else if constexpr (engine::xml::kIsOptional<T>) {
            if (value) Check(*value);
        } else if constexpr (engine::xml::Record<T>) {
            value.Visit(*this);
        }
    }
};

std::map<std::string, std::filesystem::path> PatternFiles(const engine::Assets& assets) {
    std::map<std::string, std::filesystem::path> files;
    std::error_code ec;
    for (const auto& root : assets.roots()) {
        const std::filesystem::path folder = root / PatternLibrary::kFolder;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec) || entry.path().extension() != ".xml") continue;
            const std::string fileName = entry.path().filename().string();
            if (PatternNameContains(fileName, "pattern")) files.emplace(fileName, entry.path());
        }
    }
    return files;
}

GameNode::LevelNode ReadList(const engine::Assets& assets, const char* fileName) {
    GameNode::LevelNode list;
    const std::string name = std::string(PatternLibrary::kFolder) + "/" + fileName;
    const auto path = assets.Find(name);
    if (!path) {
        engine::Log::Error("Pattern list {} not found", name);
        return list;
    }
    const auto text = engine::ReadFile(*path);
    std::string error = "cannot be read";
    if (!text || !engine::xml::Deserialize(*text, list, &error))
        engine::Log::Error("Pattern list {} is not valid: {}", path->string(), error);
    return list;
}

}  // namespace

std::optional<GameNode::PatternNode> ReadPatternFile(const std::filesystem::path& path) {
    const auto text = engine::ReadFile(path);
    GameNode::PatternNode pattern;
    std::string error = "cannot be read";
    if (!text || !engine::xml::Deserialize(*text, pattern, &error)) {
        engine::Log::Error("Pattern file {} is not valid: {}", path.string(), error);
        return std::nullopt;
    }
    if (pattern.grounds.empty()) {
        engine::Log::Error("Pattern file {} has no ground segment", path.string());
        return std::nullopt;
    }
    FiniteCheck check;
    check.Check(pattern);
    if (!check.finite) {
        engine::Log::Error("Pattern file {} holds a number that is not finite", path.string());
        return std::nullopt;
    }
    return pattern;
}

PatternLibrary PatternLibrary::Read(const engine::Assets& assets) {
    PatternLibrary library;
    for (const auto& [fileName, path] : PatternFiles(assets))
        if (auto pattern = ReadPatternFile(path)) library.patterns.push_back(std::move(*pattern));
    library.campaign = ReadList(assets, kCampaignFile);
    library.endlessPool = ReadList(assets, kEndlessFile);
    return library;
}

void PatternLibrary::ApplyTo(LevelGenerator& generator) const {
    generator.allPatterns = patterns;
    generator.levelNode = campaign;
    generator.endlessLevelNode = endlessPool;
}
