#include "level/authoring/source_export.h"

#include "engine/core/game_object.h"
#include "engine/xml/xml.h"
#include "level/authoring/authored_pattern.h"
#include "level/authoring/pattern_manager.h"
#include "level/authoring/pattern_scene_builder.h"
#include "level/authoring/pattern_sources.h"
#include "engine/core/replace_file.h"
#include "level/game_node_level.h"

SourceExport SourceExport::Run(const std::filesystem::path& sourcesDir, const std::filesystem::path& out) {
    SourceExport result;
    const auto fail = [&](std::string error) {
        result.errors.push_back(std::move(error));
        result.ok = false;
    };
    const PatternSources sources = PatternSources::Read(sourcesDir);
    for (const std::string& error : sources.errors) fail(error);
    for (const std::string& error : sources.UnknownNames()) fail(error);

    std::vector<AuthoredPattern*> built;
    for (const auto& [path, source] : sources.patterns) {
        std::string error;
        if (AuthoredPattern* pattern = BuildAuthoredPattern(source, sources.templates, path.string(), error))
            built.push_back(pattern);
        else
            fail(error);
    }

    PatternManager manager(out);
    for (AuthoredPattern* pattern : manager.allPatterns) {
        if (auto name = manager.SavePattern(*pattern))
            result.written.insert(*name + ".xml");
        else
            fail(pattern->PatternName + ": not exported");
    }
    const auto saved = [&](const std::string& file, bool done) {
        if (done)
            result.written.insert(file);
        else
            fail(file + ": cannot be written");
    };
    manager.levelNode.patternNames = sources.levelOrder;
    saved(PatternManager::kLevelFile, manager.SaveLevel());
    GameNode::LevelNode endless;
    endless.patternNames = sources.endlessOrder;
    saved(kEndlessFile, engine::ReplaceFile(out / kEndlessFile, engine::xml::Serialize(endless)));
    saved(kEndlessAIsFile, engine::ReplaceFile(out / kEndlessAIsFile, engine::xml::Serialize(sources.endlessAIs)));

    for (AuthoredPattern* pattern : built) engine::Destroy(&pattern->gameObject());
    return result;
}
