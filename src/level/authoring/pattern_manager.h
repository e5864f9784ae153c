// The authoring tool: lists the authored patterns of the loaded scenes, exports each into its
// pattern file and keeps the campaign order file "Level.xml" in the patterns folder.
#pragma once

#include "level/game_node_level.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class AuthoredPattern;

class PatternManager {
public:
    static constexpr const char* kLevelFile = "Level.xml";

    // Created on first use over the folder last given to UseFolder (default: the source tree's
    // assets/patterns), then kept.
    static PatternManager& instance();
    // Drops the instance and creates it again.
    static bool Refresh();
    static void UseFolder(std::filesystem::path folder);

    // Lists the patterns and the pattern files; reads "Level.xml", or writes an empty one.
    explicit PatternManager(std::filesystem::path folder);

    std::filesystem::path pathToPatterns;
    std::filesystem::path pathToLevel;
    // Sorted by left position.
    std::vector<AuthoredPattern*> allPatterns;
    // Pattern file names without ".xml".
    std::vector<std::string> allXmls;
    GameNode::LevelNode levelNode;

    // Writes name + ".xml" and returns the name; none when the pattern has nothing playable or
    // the file cannot be written (an error line says which).
    std::optional<std::string> SavePattern(AuthoredPattern& pattern);
    // Replaces "Level.xml" with levelNode.
    bool SaveLevel();
};
