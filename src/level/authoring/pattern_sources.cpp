#include "level/authoring/pattern_sources.h"

#include "engine/core/assets.h"
#include "level/authoring/endless_source.h"

#include <algorithm>
#include <fmt/format.h>
#include <system_error>

PatternSources PatternSources::Read(const std::filesystem::path& folder) {
    PatternSources sources;
    const auto read = [&](const std::filesystem::path& path) {
        auto text = engine::ReadFile(path);
        if (!text) sources.errors.push_back(fmt::format("{}: cannot be read", path.string()));
        return text;
    };
    if (const auto text = read(folder / kTemplatesFile)) {
        std::string error;
        if (auto templates = ParseTemplates(*text, (folder / kTemplatesFile).string(), error))
            sources.templates = std::move(*templates);
        else
            sources.errors.push_back(error);
    }
    for (const auto& [file, order] : {std::pair{kLevelFile, &sources.levelOrder}, std::pair{kEndlessFile, &sources.endlessOrder}}) {
        const auto text = read(folder / file);
        if (!text) continue;
        std::string error;
        if (auto names = ParseLevelOrder(*text, (folder / file).string(), error))
            *order = std::move(*names);
        else
            sources.errors.push_back(error);
    }
    if (const auto text = read(folder / kEndlessAIsFile)) {
        std::string error;
        if (auto rules = ParseEndlessAIs(*text, (folder / kEndlessAIsFile).string(), error))
            sources.endlessAIs = std::move(*rules);
        else
            sources.errors.push_back(error);
    }
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == kExtension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const auto text = read(path);
        if (!text) continue;
        std::string error;
        auto source = ParsePatternSource(*text, path.string(), error);
        if (!source) {
            sources.errors.push_back(error);
        } else if (source->name != path.stem().string()) {
            sources.errors.push_back(fmt::format("{}: names pattern \"{}\"; the file must be named after it", path.string(),
                                                 source->name));
        } else {
            sources.patterns.emplace_back(path, std::move(*source));
        }
    }
    return sources;
}

std::vector<std::string> PatternSources::UnknownNames() const {
    std::vector<std::string> unknown;
    const auto isPattern = [&](const std::string& name) {
        return std::any_of(patterns.begin(), patterns.end(), [&](const auto& p) { return p.second.name == name; });
    };
    for (const auto& [file, order] : {std::pair{kLevelFile, &levelOrder}, std::pair{kEndlessFile, &endlessOrder}})
        for (const std::string& name : *order)
            if (!isPattern(name)) unknown.push_back(fmt::format("{}: no pattern source named \"{}\"", file, name));
    for (const GameNode::EndlessAISettings& s : endlessAIs.settings)
        if (!templates.Find(SourceKind::Enemy, s.AIName))
            unknown.push_back(fmt::format("{}: unknown enemy template \"{}\"", kEndlessAIsFile, s.AIName));
    return unknown;
}
