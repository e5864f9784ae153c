#include "level/preview/pattern_preview.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "level/enemy_holder.h"
#include "level/node_spawner_factory.h"
#include "level/parallax_locations.h"
#include "level/preview/outline_mesh.h"
#include "level/preview/preview_background.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using engine::GameObject;
using engine::Vec2;

// Outlines this many pixels wide, labels in type this many pixels high.
constexpr float kLineWidthPixels = 2;
constexpr float kLabelSize = 14;
// Half the side of a stand-in's box: at least this many world units and this many pixels.
constexpr float kStandInHalf = 1.5f;
constexpr float kStandInHalfPixels = 10;
// One frame wakes the spawners and queues the records, the next brings them to life and draws.
constexpr int kFramesToDraw = 3;

constexpr engine::Color kLabelInk{1, 1, 1, 1};
constexpr engine::Color kLabelBacking{0.1f, 0.08f, 0.12f, 0.75f};

std::vector<std::string> EnemyNames(const std::vector<GameNode::EnemyNode>& nodes) {
    std::vector<std::string> names;
    for (const GameNode::EnemyNode& n : nodes)
        if (!n.name.empty()) names.push_back(n.name);
    return names;
}

std::vector<std::string> ExtraObjectNames(const std::vector<GameNode::ExtraObjectNode>& nodes) {
    std::vector<std::string> names;
    for (const GameNode::ExtraObjectNode& n : nodes)
        if (n.name && !n.name->empty()) names.push_back(*n.name);
    return names;
}

std::vector<std::string> Unique(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

float Top(const std::vector<Vec2>& points) {
    float top = points.front().y;
    for (Vec2 p : points) top = std::max(top, p.y);
    return top;
}

}  // namespace

engine::Color TriggerColor(const std::string& method) {
    static constexpr std::array<engine::Color, 6> kPalette = {{
        {0.10f, 0.85f, 0.20f, 1},
        {0.10f, 0.45f, 1.00f, 1},
        {1.00f, 0.85f, 0.05f, 1},
        {0.95f, 0.15f, 0.15f, 1},
        {0.05f, 0.90f, 0.90f, 1},
        {0.60f, 0.25f, 0.95f, 1},
    }};
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : method) hash = (hash ^ c) * 16777619u;
    return kPalette[hash % kPalette.size()];
}

PatternPreview::PatternPreview(engine::Engine& engine, const GameNode::PatternNode& pattern,
                               const PreviewOptions& options)
    : engine_(engine),
      frame_(FrameFor(PatternExtent(pattern), options.height, options.maxWidth)),
      timeScale_(engine.time().timeScale) {
    platform_ = std::make_unique<engine::OffscreenPlatform>(engine, frame_.width, frame_.height);
    engine.AddSystem(platform_.get());
    engine.time().timeScale = 0;

    root_ = GameObject::Create("PatternPreview");
    GameObject* cameraObject = GameObject::Create("Main Camera", root_);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({frame_.center.x, frame_.center.y, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = frame_.orthographicSize;
    camera->backgroundColor = kSky;

    labels_ = &engine::CreateCanvas("PreviewLabels",
                                    {static_cast<float>(frame_.width), static_cast<float>(frame_.height)})
                   ->gameObject();

    if (options.location >= 1 && options.location <= kLocationCount) {
        SetRaceLocation(options.location);
        BuildPreviewBackground(options.location, *camera, root_);
    }
    Spawn(pattern, *camera);
    DrawOutlines(pattern);
    for (int i = 0; i < kFramesToDraw; ++i) engine.RunFrame();
}

PatternPreview::~PatternPreview() {
    engine_.RemoveSystem(platform_.get());
    platform_.reset();
    engine::Destroy(root_);
    engine::Destroy(labels_);
    engine_.RunFrame();
    engine_.time().timeScale = timeScale_;
}

engine::PixelImage PatternPreview::Pixels() const { return platform_->ReadPixels(); }

bool PatternPreview::SavePng(const std::filesystem::path& file) const { return platform_->SavePng(file); }

void PatternPreview::Spawn(const GameNode::PatternNode& pattern, engine::Camera& camera) {
    auto* factory = root_->AddComponent<NodeSpawnerFactory>();
    auto setup = [&](const char* child, std::vector<std::string> templates, std::size_t count) {
        SpawnerSetup s;
        s.parent = GameObject::Create(child, root_);
        s.camera = &camera;
        s.templates = std::move(templates);
        s.stackLength = static_cast<int>(count);
        return s;
    };
    factory->CreateGround(setup("_ground", {"Ground"}, pattern.grounds.size()))->AddObjects(pattern.grounds);
    factory->CreateDecor(setup("_decor", {"Object_Decor"}, pattern.decors.size()))->AddObjects(pattern.decors);
    factory->CreateCollectible(setup("_collectible", {"Object_Collectible"}, pattern.collectibles.size()))
        ->AddObjects(pattern.collectibles);
    factory->CreateObjects(setup("_simpleObjects", {"Object_Dynamic"}, pattern.objects.size()))
        ->AddObjects(pattern.objects);
    factory->CreateTriggers(setup("_triggers", {"Object_Trigger"}, pattern.triggers.size()))
        ->AddObjects(pattern.triggers);

    // One holder copy per placed enemy, so none is made on demand.
    auto* holder = GameObject::Create("Enemies", root_)->AddComponent<EnemyHolder>();
    holder->Fill(EnemyNames(pattern.enemies), {});
    factory->CreateEnemies(setup("_enemies", {}, 0), holder)->AddObjects(pattern.enemies);
    factory->CreateExtraObjects(setup("_extraObjects", Unique(ExtraObjectNames(pattern.extraObjects)), 0))
        ->AddObjects(pattern.extraObjects);
}

void PatternPreview::DrawOutlines(const GameNode::PatternNode& pattern) {
    auto* outlines = GameObject::Create("Outlines", root_)->AddComponent<engine::MeshRenderer>();
    outlines->SetSortingLayerName("Foreground");
    engine::Mesh& mesh = outlines->mesh;
    const float line = kLineWidthPixels * frame_.pixelSize();
    std::vector<Vec2> points;
    bool closed = true;

    for (const GameNode::TriggerNode& t : pattern.triggers) {
        const std::string method = t.method.value_or("");
        const engine::Color color = TriggerColor(method);
        if (!ColliderOutline(*t.collider, t.position, 0, points, closed)) continue;
        AppendPolyline(mesh, points, closed, line, color);
        Label({t.position.x, Top(points)}, method.empty() ? "trigger" : method, color);
    }
    // An obstacle with nothing attached to show would be invisible.
    for (const GameNode::ObjectNode& o : pattern.objects) {
        if (!o.decors.empty() || !ColliderOutline(*o.collider, o.position, o.rotation, points, closed)) continue;
        AppendPolyline(mesh, points, closed, line, kBareObject);
        Label({o.position.x, Top(points)}, o.templateName.value_or("object"), kBareObject);
    }

    engine::TemplateRegistry& templates = engine_.templates();
    const float half = std::max(kStandInHalf, kStandInHalfPixels * frame_.pixelSize());
    auto standIn = [&](Vec2 at, const std::string& name) {
        if (templates.Has(name)) return;
        const Vec2 box[] = {{at.x - half, at.y - half}, {at.x + half, at.y - half}, {at.x + half, at.y + half},
                            {at.x - half, at.y + half}};
        AppendPolyline(mesh, box, true, line, kStandIn);
        const Vec2 cross[] = {box[0], box[2]};
        AppendPolyline(mesh, cross, false, line, kStandIn);
        Label({at.x, at.y + half}, name, kStandIn);
        if (std::find(standIns_.begin(), standIns_.end(), name) == standIns_.end()) standIns_.push_back(name);
    };
    for (const GameNode::EnemyNode& e : pattern.enemies) standIn(e.position, e.name);
    for (const GameNode::ExtraObjectNode& x : pattern.extraObjects) standIn(x.position, x.name.value_or(""));
}

// A name in a dark box just above a world point, framed in the colour of what it names.
void PatternPreview::Label(Vec2 world, const std::string& text, engine::Color color) {
    const Vec2 pixel = frame_.ToPixel(world);
    const float width = kLabelSize * 0.7f * static_cast<float>(text.size()) + 8;
    const float height = kLabelSize + 6;
    const Vec2 at{pixel.x, static_cast<float>(frame_.height) - pixel.y + height / 2 + 3};
    engine::CreateImage(labels_, text + " frame", "", "", {0, 0}, at, {width + 4, height + 4}, color);
    engine::CreateImage(labels_, text + " backing", "", "", {0, 0}, at, {width, height}, kLabelBacking);
    engine::CreateText(labels_, text, text, kLabelSize, {0, 0}, at, {width, height}, kLabelInk)->wrap = false;
}
