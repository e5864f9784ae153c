// Reads a folder of pattern sources: "templates.txt", "level.txt", the endless run's "endless.txt"
// and "endless_ais.txt", and one NAME.pattern per pattern.
#pragma once

#include "level/authoring/pattern_source.h"
#include "level/game_node_endless_ais.h"

#include <filesystem>
#include <string>
#include <vector>

struct PatternSources {
    static constexpr const char* kTemplatesFile = "templates.txt";
    static constexpr const char* kLevelFile = "level.txt";
    static constexpr const char* kEndlessFile = "endless.txt";
    static constexpr const char* kEndlessAIsFile = "endless_ais.txt";
    static constexpr const char* kExtension = ".pattern";

    AuthoringTemplates templates;
    std::vector<std::string> levelOrder;
    // The endless pool, its opening pattern first.
    std::vector<std::string> endlessOrder;
    GameNode::EndlessAIs endlessAIs;
    // In file-name order, with the file each came from.
    std::vector<std::pair<std::filesystem::path, PatternSource>> patterns;
    // One "file: what is wrong" per file that was left out.
    std::vector<std::string> errors;

    static PatternSources Read(const std::filesystem::path& folder);
    // One "file: what is wrong" per name in the two orders without a pattern source and per
    // endless enemy not declared in the templates.
    std::vector<std::string> UnknownNames() const;
};
