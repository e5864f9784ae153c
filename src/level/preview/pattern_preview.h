// One pattern drawn to a picture for review: the game's own spawners bring its ground,
// decorations, obstacles, pick-ups, enemies and extra objects to life in front of a camera that
// sees the whole pattern, with time stopped; trigger zones and bare obstacles are outlined, and
// whatever has no registered template yet is marked and labelled with its name.
#pragma once

#include "engine/core/color.h"
#include "engine/render/render_backend.h"
#include "level/game_node_pattern.h"
#include "level/preview/preview_frame.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
class OffscreenPlatform;
}  // namespace engine

struct PreviewOptions {
    int height = 540;
    int maxWidth = 4096;
    // 1 to 5: that location's background behind the pattern; 0: the plain sky.
    int location = 0;
};

class PatternPreview {
public:
    static constexpr engine::Color kSky{0.66f, 0.85f, 0.88f, 1};
    static constexpr engine::Color kStandIn{1.0f, 0.0f, 0.8f, 1};
    static constexpr engine::Color kBareObject{0.95f, 0.45f, 0.05f, 1};

    // Builds the pattern in the running engine and draws one frame.
    PatternPreview(engine::Engine& engine, const GameNode::PatternNode& pattern, const PreviewOptions& options);
    // Takes everything it built away again.
    ~PatternPreview();
    PatternPreview(const PatternPreview&) = delete;
    PatternPreview& operator=(const PatternPreview&) = delete;

    const PreviewFrame& frame() const { return frame_; }
    engine::PixelImage Pixels() const;
    // False (with an error line) when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
    // The enemy and extra-object names drawn as stand-ins.
    const std::vector<std::string>& standIns() const { return standIns_; }

private:
    void Spawn(const GameNode::PatternNode& pattern, engine::Camera& camera);
    void DrawOutlines(const GameNode::PatternNode& pattern);
    void Label(engine::Vec2 world, const std::string& text, engine::Color color);

    engine::Engine& engine_;
    PreviewFrame frame_;
    float timeScale_;
    std::unique_ptr<engine::OffscreenPlatform> platform_;
    engine::GameObject* root_ = nullptr;
    engine::GameObject* labels_ = nullptr;
    std::vector<std::string> standIns_;
};

// The trigger zone colour of an action: fixed per method name, so a kind looks the same everywhere.
engine::Color TriggerColor(const std::string& method);
