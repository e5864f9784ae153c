/*
 * Moves reusable debris pieces between two lists: stackScraps holds the free ones, activeScraps
 * those in flight, while pieces_ owns them all. Init loads the settings by name and stocks the
 * stack; Spawn takes a piece, dresses it and puts it on the active list; Update brings it back
 * once its object is inactive. Spawn yields null for names that scrapDict does not hold, so Init
 * comes before any throw. SpawnScrapsWithForce works on the pool already bound and makes none
 * itself.
 */
#include "combat/shared/pool_scraps_dynamic.h"

#include "combat/shared/pool_death_effects.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/xml/xml.h"

PoolScrapsDynamic& PoolScrapsDynamic::instance() {
    return engine::FindOrCreateSingleton<PoolScrapsDynamic>("PoolScrapsDynamic", engine::SingletonLifetime::Scene);
}

// Unlike instance(), this does not create a pool, so callers must handle null.
PoolScrapsDynamic* PoolScrapsDynamic::current() { return engine::FindSingleton<PoolScrapsDynamic>(); }

void PoolScrapsDynamic::Awake() {
    engine::BindSingletonIfNone(this);
    PoolDeathEffects::Offer();
    random_ = engine::Random(engine::Engine::Get().seeds().NextSeed());
    shapePoints_.reserve(16);
}

// A failed load is logged but does not stop the stocking. Pieces are still made, and names absent
// from scrapDict simply spawn nothing. A second call adds another stackLength pieces to the
// existing ones.
void PoolScrapsDynamic::Init(int stackLength) {
    PoolScrapsDynamic& pool = instance();
    const auto asset = GameNode::ScrapsDynamicSettings::kAssetName;
    GameNode::ScrapsDynamicSettings settings;
    std::string error;
    if (auto text = engine::Engine::Get().assets().LoadText(asset); !text) {
        engine::Log::Error("Error loading {}", asset);
    } else if (!engine::xml::Deserialize(*text, settings, &error)) {
        engine::Log::Error("Error loading {}: {}", asset, error);
    }
    // Entries without a name are skipped; when two share a name, the later one wins.
    for (const GameNode::ScrapDynamic& scrap : settings.list)
        if (scrap.name) pool.scrapDict.insert_or_assign(*scrap.name, scrap);

    pool.pieces_.reserve(pool.pieces_.size() + static_cast<std::size_t>(stackLength));
    pool.stackScraps.reserve(pool.stackScraps.size() + static_cast<std::size_t>(stackLength));
    // Given the stack's capacity, so that a fully stocked stack can go into flight without this
    // list reallocating.
    pool.activeScraps.reserve(pool.stackScraps.capacity());
    for (int i = 0; i < stackLength; ++i) {
        ScrapDynamic* piece = pool.MakePiece();
        if (!piece) return;
        pool.stackScraps.push_back(piece);
    }
}

PoolScrapsDynamic::ScrapDynamic* PoolScrapsDynamic::MakePiece() {
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.templates().Has(scrapInstanceObject)) {
        engine::Log::Error("Error loading {}", scrapInstanceObject);
        return nullptr;
    }
    // The object is switched off inside the build bracket, so it is already inactive when EndBuild
    // runs. The null check waits until after EndBuild, so a failed instantiation closes the
    // bracket too.
    engine.BeginBuild();
    engine::GameObject* go = engine.templates().Instantiate(scrapInstanceObject, &gameObject());
    if (go) go->SetActive(false);
    engine.EndBuild();
    if (!go) return nullptr;
    auto piece = std::make_unique<ScrapDynamic>();
    piece->gameObject = go;
    piece->body = go->GetComponent<engine::Rigidbody2D>();
    piece->sprite = go->GetComponent<engine::SpriteRenderer>();
    piece->renderer = piece->sprite;
    piece->box = go->GetComponent<engine::BoxCollider2D>();
    piece->circle = go->GetComponent<engine::CircleCollider2D>();
    piece->edge = go->GetComponent<engine::EdgeCollider2D>();
    piece->polygon = go->GetComponent<engine::PolygonCollider2D>();
    // Each piece has its own allocation, so the raw pointers in the two lists stay valid when
    // pieces_ grows.
    pieces_.push_back(std::move(piece));
    return pieces_.back().get();
}

PoolScrapsDynamic::ScrapDynamic* PoolScrapsDynamic::Take() {
    // An empty stack costs one new piece instead of a failed throw; null comes back only when
    // MakePiece fails.
    if (stackScraps.empty()) {
        ScrapDynamic* piece = MakePiece();
        if (!piece) return nullptr;
        stackScraps.push_back(piece);
    }
    ScrapDynamic* piece = stackScraps.back();
    stackScraps.pop_back();
    return piece;
}

PoolScrapsDynamic::ScrapDynamic* PoolScrapsDynamic::Spawn(std::string_view name, engine::Vec3 position,
                                                          float lifeTime, float scale) {
    // The name is looked up before Take, because a piece taken and then abandoned would be on
    // neither list.
    auto it = scrapDict.find(name);
    if (it == scrapDict.end()) return nullptr;
    ScrapDynamic* piece = Take();
    if (!piece) return nullptr;
    const GameNode::ScrapDynamic& settings = it->second;

    if (piece->sprite) {
        const GameNode::Sprite& look = *settings.sprite;
        piece->sprite->SetSprite(look.collection.value_or(""), look.id);
        if (look.sortingLayer && piece->sprite->sortingLayerName() != *look.sortingLayer)
            piece->sprite->SetSortingLayerName(*look.sortingLayer);
        piece->sprite->sortingOrder = look.sortingOrder;
        // Set before the outline is built, so that it grows with the drawing.
        piece->gameObject->transform().SetLocalScale(look.scale * scale);
    }

    // The piece may have flown with another shape before, so all its colliders go off before at
    // most one is switched on.
    for (engine::Collider2D* c : {static_cast<engine::Collider2D*>(piece->box), static_cast<engine::Collider2D*>(piece->circle),
                                  static_cast<engine::Collider2D*>(piece->edge), static_cast<engine::Collider2D*>(piece->polygon)})
        if (c) c->SetEnabled(false);
    const GameNode::Collider& shape = *settings.collider;
    const auto& vertices = *shape.vertices;
    // A missing vertex reads as zero. Circle and box take the first vertex as offset and the
    // second as size: with (0.5, 0) and (2, 1) the box measures 2 by 1, and the circle has radius
    // 2 with the y unused.
    auto vertex = [&](std::size_t i) { return i < vertices.size() ? vertices[i].ToVec2() : engine::Vec2{}; };
    shapePoints_.clear();
    for (const GameNode::Point2D& v : vertices) shapePoints_.push_back(v.ToVec2());
    if (shape.Is(GameNode::Collider::kPolygonShape) && piece->polygon && shapePoints_.size() >= 3) {
        piece->polygon->SetPoints(shapePoints_);
        piece->polygon->SetEnabled(true);
    } else if (shape.Is(GameNode::Collider::kCircleShape) && piece->circle) {
        piece->circle->SetOffset(vertex(0));
        piece->circle->SetRadius(vertex(1).x);
        piece->circle->SetEnabled(true);
    } else if (shape.Is(GameNode::Collider::kEdgeShape) && piece->edge && shapePoints_.size() >= 2) {
        piece->edge->SetPoints(shapePoints_);
        piece->edge->SetEnabled(true);
    } else if (shape.Is(GameNode::Collider::kBoxShape) && piece->box) {
        piece->box->SetOffset(vertex(0));
        piece->box->SetSize(vertex(1));
        piece->box->SetEnabled(true);
    }

    piece->lifeTime = lifeTime;
    piece->gameObject->transform().SetPosition(position);
    piece->gameObject->transform().SetRotation(0);
    // A reused body may still carry the motion of its last flight; with it cleared, an impulse
    // given after Spawn acts on a piece at rest.
    if (piece->body) {
        piece->body->SetVelocity({});
        piece->body->SetAngularVelocity(0);
    }
    piece->gameObject->SetActive(true);
    activeScraps.push_back(piece);
    return piece;
}

void PoolScrapsDynamic::SpawnScrapsWithForce(engine::Vec3 point, std::span<const std::string> names, float scale) {
    PoolScrapsDynamic* bound = current();
    if (!bound) return;
    PoolScrapsDynamic& pool = *bound;
    for (const std::string& name : names) {
        const float r1 = pool.random_.Range(3.0f, 7.0f);
        const float r2 = pool.random_.Range(-5.0f, 5.0f);
        // r1 lifts the start point and r2 shifts it along the diagonal, z included. From (10, 0,
        // 0) with r1 = 4 and r2 = -2 the piece starts at (8, 2, -2).
        const engine::Vec3 at = point + engine::Vec3{0, 1, 0} * r1 + engine::Vec3{1, 1, 1} * r2;
        ScrapDynamic* piece = pool.Spawn(name, at, kFlightLifeTime, scale);
        if (!piece || !piece->body) continue;
        piece->body->AddForce({pool.random_.Range(10.0f, 20.0f), 15.0f}, engine::ForceMode2D::Impulse);
        piece->body->AddTorque(pool.random_.Range(-10.0f, 10.0f), engine::ForceMode2D::Impulse);
    }
}

bool PoolScrapsDynamic::Visible(const ScrapDynamic& piece) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera a piece counts as out of view, so age alone sends it back.
    if (!camera) return false;
    const engine::Vec2 at = piece.gameObject->transform().position().xy();
    engine::Bounds2D bounds{at, at};
    if (piece.sprite) engine::WorldBounds(*piece.sprite, bounds);
    return bounds.Intersects(engine::ViewBounds(*camera));
}

void PoolScrapsDynamic::Update() {
    const float dt = engine::GameTime().deltaTime;
    for (std::size_t i = 0; i < activeScraps.size();) {
        ScrapDynamic* piece = activeScraps[i];
        if (piece->gameObject->activeSelf()) {
            piece->lifeTime -= dt;
            // A piece whose time has run out stays while its bounds still meet the view, so it
            // does not vanish in front of the player.
            if (piece->lifeTime < 0 && !Visible(*piece)) piece->gameObject->SetActive(false);
        }
        // Checked separately from the ageing above, so pieces switched off by other code are
        // collected as well.
        if (!piece->gameObject->activeSelf()) {
            // The last piece fills the gap and i stays put so that it is examined too: with [A, B,
            // C] and A finished, the list becomes [C, B] and C is next.
            activeScraps[i] = activeScraps.back();
            activeScraps.pop_back();
            stackScraps.push_back(piece);
            continue;
        }
        ++i;
    }
}
