// Reads a folder of pattern sources: "templates.txt", "level.txt" and one NAME.pattern per pattern.
#pragma once

#include "level/authoring/pattern_source.h"

#include <filesystem>
#include <string>
#include <vector>

struct PatternSources {
    static constexpr const char* kTemplatesFile = "templates.txt";
    static constexpr const char* kLevelFile = "level.txt";
    static constexpr const char* kExtension = ".pattern";

    AuthoringTemplates templates;
    std::vector<std::string> levelOrder;
    // In file-name order, with the file each came from.
    std::vector<std::pair<std::filesystem::path, PatternSource>> patterns;
    // One "file: what is wrong" per file that was left out.
    std::vector<std::string> errors;

    static PatternSources Read(const std::filesystem::path& folder);
};
