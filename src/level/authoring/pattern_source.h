// The readable sources patterns are authored in (assets/patterns/src/README.md describes the
// format): the authoring templates, one file per pattern, and the campaign order.
#pragma once

#include "engine/core/vector.h"
#include "level/authoring/source_settings.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SourceKind { Sprite, Object, Collectible, Enemy, Trigger, ExtraObject };

struct SourceGround {
    engine::Vec2 start;
    engine::Vec2 P1, P2, P3;
    int elementNumber = 20;
    float segmentHeight = -80;
};

struct SourceChild {
    SourceKind kind = SourceKind::Sprite;
    std::string templateName;
    engine::Vec2 position;
    // What the line sets; the template's settings go under these.
    SourceSettings settings;
    // Sprites attached to an object, positions relative to it.
    std::vector<SourceChild> attached;
    int line = 0;
};

struct PatternSource {
    std::string name;
    bool isRandom = false;
    std::vector<std::string> randomNames;
    std::vector<SourceGround> grounds;
    std::vector<SourceChild> children;
};

// Named presets of settings by kind; enemies and extra objects are declared by name only.
struct AuthoringTemplates {
    std::map<std::string, SourceSettings, std::less<>> byKind[6];

    const SourceSettings* Find(SourceKind kind, std::string_view name) const;
};

// Each fails with "file:line: what is wrong" in `error`.
std::optional<AuthoringTemplates> ParseTemplates(std::string_view text, std::string_view fileName, std::string& error);
std::optional<PatternSource> ParsePatternSource(std::string_view text, std::string_view fileName, std::string& error);
// One pattern name per line.
std::optional<std::vector<std::string>> ParseLevelOrder(std::string_view text, std::string_view fileName,
                                                        std::string& error);

std::string_view KindName(SourceKind kind);
