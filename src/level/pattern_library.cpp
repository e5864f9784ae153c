#include "level/pattern_library.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/xml/xml.h"
#include "level/level_generator.h"
#include "level/pattern_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <system_error>

namespace {

// Positions, sizes and other lengths in world units: a pattern is a few hundred units long, and
// Box2D asserts (mass data, time of impact) long before numbers of this size.
constexpr float kMaxMagnitude = 100'000;
// A scale multiplies a sprite and its colliders; near zero the shapes have no area.
constexpr float kMinScale = 0.001f;
constexpr float kMaxScale = 1'000;

template <typename T>
struct IsShared : std::false_type {};
template <typename U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};

// Walks a record's fields and finds the first real number that is not finite or out of range.
struct RangeCheck {
    std::string problem;

    template <typename F>
    void operator()(const char* name, F& field) {
        Check(name, field);
    }

    template <typename T>
    void Check(std::string_view name, T& value) {
        if (!problem.empty()) return;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                problem = fmt::format("{} holds a number that is not finite", name);
            } else if (name == "scale" && (std::abs(value) < kMinScale || std::abs(value) > kMaxScale)) {
                problem = fmt::format("scale {} is outside {} to {}", value, kMinScale, kMaxScale);
            } else if (std::abs(value) > kMaxMagnitude) {
                problem = fmt::format("{} {} is beyond ±{}", name, value, kMaxMagnitude);
            }
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
            Check(name, value.x);
            Check(name, value.y);
        } else if constexpr (engine::xml::kIsSequence<T>) {
            for (auto& item : value) Check(name, item);
        } else if constexpr (engine::xml::kIsOptional<T> || IsShared<T>::value) {
            if (value) Check(name, *value);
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
    RangeCheck check;
    check.Check("pattern", pattern);
    if (!check.problem.empty()) {
        // Refused before Box2D sees it, so that the level goes on without this pattern.
        engine::Log::Error("Pattern file {} is refused: {}", path.string(), check.problem);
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
