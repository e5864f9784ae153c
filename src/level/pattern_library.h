// The authored patterns and their two orderings, read from the patterns folder of the assets:
// every ".xml" file whose lower-cased name contains "pattern" is one pattern, "Level.xml" is the
// campaign order and "LevelEndless.xml" the endless pool. A file that cannot be used is left
// out with one error line naming it.
#pragma once

#include "level/game_node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Assets;
}

class LevelGenerator;

struct PatternLibrary {
    static constexpr const char* kFolder = "patterns";
    static constexpr const char* kCampaignFile = "Level.xml";
    static constexpr const char* kEndlessFile = "LevelEndless.xml";

    // In file-name order; a file name found under several asset roots is taken from the first.
    std::vector<GameNode::PatternNode> patterns;
    GameNode::LevelNode campaign;
    GameNode::LevelNode endlessPool;

    static PatternLibrary Read(const engine::Assets& assets);
    // Gives the generator its library and fresh copies of both lists.
    void ApplyTo(LevelGenerator& generator) const;
};

// One pattern file; none, after an error line naming the file, when it is malformed, has no
// ground segment or holds a number that is not finite.
std::optional<GameNode::PatternNode> ReadPatternFile(const std::filesystem::path& path);
