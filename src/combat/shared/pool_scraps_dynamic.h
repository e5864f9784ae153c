// Flying debris: a stack of ready physics pieces, each shaped and dressed at spawn time from
// the scrap settings by name, thrown up and forward, and kept until it is both old and off screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "level/game_node_scraps.h"

#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class EdgeCollider2D;
class GameObject;
class PolygonCollider2D;
class Renderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class PoolScrapsDynamic : public engine::Component {
public:
    static constexpr std::string_view kTemplateName = "Scrap_Dynamic";
    static constexpr float kFlightLifeTime = 10.0f;

    struct ScrapDynamic {
        engine::GameObject* gameObject = nullptr;
        engine::Rigidbody2D* body = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        engine::BoxCollider2D* box = nullptr;
        engine::CircleCollider2D* circle = nullptr;
        engine::EdgeCollider2D* edge = nullptr;
        engine::PolygonCollider2D* polygon = nullptr;
        engine::Renderer* renderer = nullptr;
        float lifeTime = std::numeric_limits<float>::infinity();
    };

    // The pool, made on first use as the scene object "PoolScrapsDynamic".
    static PoolScrapsDynamic& instance();
    static PoolScrapsDynamic* current();

    std::string scrapInstanceObject{kTemplateName};
    std::vector<ScrapDynamic*> stackScraps;
    std::vector<ScrapDynamic*> activeScraps;
    std::map<std::string, GameNode::ScrapDynamic, std::less<>> scrapDict;

    // Reads the scrap settings and makes `stackLength` free pieces.
    static void Init(int stackLength);
    // Nothing while no pool exists; names missing from the settings throw nothing. The pieces
    // are `scale` times their drawn size: the size of what broke.
    static void SpawnScrapsWithForce(engine::Vec3 point, std::span<const std::string> names, float scale = 1);

    // A piece shaped as `name`, placed and in flight; null for a name missing from the settings.
    ScrapDynamic* Spawn(std::string_view name, engine::Vec3 position, float lifeTime, float scale = 1);

    void Awake() override;
    void Update() override;

private:
    ScrapDynamic* Take();
    ScrapDynamic* MakePiece();
    bool Visible(const ScrapDynamic& piece) const;

    std::vector<std::unique_ptr<ScrapDynamic>> pieces_;
    std::vector<engine::Vec2> shapePoints_;
    engine::Random random_;
};
