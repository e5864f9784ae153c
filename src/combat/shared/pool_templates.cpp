/*
 * Builds the objects that the pools copy, entirely in code. Burst fills in the settings of a
 * one-shot particle system, the effect functions adjust them, and Effect assembles a root object
 * with optional child layers. ShadowObject and ScrapPiece make plain sprite and physics objects
 * instead. RegisterPoolTemplates ties each builder to the name its pool asks for, so it has to run
 * before a pool instantiates anything.
 */
#include "combat/shared/pool_templates.h"

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/shared/shadow_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

using engine::Color;
using engine::ParticleSettings;
using engine::ParticleShape;

constexpr std::string_view kEffectLayer = "Particles";

// A flat cartoon palette shared by every effect.
constexpr Color kFlame{1.00f, 0.62f, 0.16f, 1};
// Alpha 0 marks this as a colour to end on: particles fade out while shifting towards it.
// kSmokeGone and kBlueGone work the same way.
constexpr Color kEmber{0.86f, 0.22f, 0.12f, 0};
constexpr Color kSmoke{0.80f, 0.78f, 0.74f, 0.85f};
constexpr Color kSmokeGone{0.55f, 0.53f, 0.50f, 0};
constexpr Color kSoot{0.30f, 0.27f, 0.25f, 0.8f};
constexpr Color kDirt{0.55f, 0.38f, 0.22f, 1};
constexpr Color kSpark{1.00f, 0.93f, 0.55f, 1};
constexpr Color kBlue{0.35f, 0.75f, 1.00f, 1};
constexpr Color kBlueGone{0.20f, 0.30f, 0.90f, 0};
constexpr Color kPink{1.00f, 0.45f, 0.88f, 1};
constexpr Color kSteel{0.55f, 0.60f, 0.66f, 1};

engine::ParticleSystem* AddSystem(engine::GameObject* go, const ParticleSettings& settings, int order) {
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->settings = settings;
    system->SetSortingLayerName(kEffectLayer);
    system->sortingOrder = order;
    // Comes after the settings are copied in, so that it works from this effect's values and not
    // the defaults.
    system->Reserve();
    return system;
}

// A root system and optional layers drawn over it; the root lives longest and takes the object home.
engine::GameObject* Effect(const char* name, const ParticleSettings& root,
                           std::initializer_list<ParticleSettings> layers = {}) {
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(engine::Physics2D::NameToLayer("Particles"));
    AddSystem(go, root, 0);
    int order = 1;
    for (ParticleSettings layer : layers) {
        // The loop variable is a copy, so the flag changes for this layer alone. A layer that
        // finished early must not switch anything off while the root is still playing.
        layer.deactivateWhenDone = false;
        // Layers count up from 1 over the root's 0, so their order in the list is their drawing
        // order: in Blast the soot is 0, the fire 1 and the sparks 2.
        AddSystem(engine::GameObject::Create("Layer", go), layer, order++);
    }
    return go;
}

// The whole count is released at once: the burst equals the particle limit and the duration is 0.
// Callers set drag, gravity and direction afterwards where they need them.
ParticleSettings Burst(int count, float lifeMin, float lifeMax, float speedMin, float speedMax, float sizeMin,
                       float sizeMax, float endSize, Color from, Color to, ParticleShape shape = ParticleShape::Disc) {
    ParticleSettings s;
    s.maxParticles = count;
    s.burst = count;
    s.duration = 0;
    s.lifetimeMin = lifeMin;
    s.lifetimeMax = lifeMax;
    s.speedMin = speedMin;
    s.speedMax = speedMax;
    s.startSizeMin = sizeMin;
    s.startSizeMax = sizeMax;
    s.endSize = endSize;
    s.startColor = from;
    s.endColor = to;
    s.shape = shape;
    return s;
}

engine::GameObject* RocketSmoke() {
    ParticleSettings s = Burst(48, 0.5f, 0.9f, 0.2f, 0.6f, 0.25f, 0.4f, 2.5f, kSmoke, kSmokeGone);
    s.burst = 0;
    s.loop = true;
    s.rate = 40;
    s.drag = 1;
    s.gravity = {0, 0.6f};
    return Effect("Fx_RocketSmoke", s);
}

// The scale stretches speeds and start sizes but leaves counts and lifetimes alone, and the sparks
// keep their size. At 1.4 the fire flies at 2.8 to 8.4 and the sparks at 8.4 to 15.4. The root
// rule holds for any scale, since the shortest soot life of 0.6 exceeds the longest fire life of
// 0.5.
engine::GameObject* Blast(const char* name, Color core, Color coreGone, Color smoke, float scale) {
    ParticleSettings fire = Burst(20, 0.25f, 0.5f, 2 * scale, 6 * scale, 0.5f * scale, 0.9f * scale, 1.8f, core, coreGone);
    fire.drag = 4;
    ParticleSettings soot = Burst(12, 0.6f, 1.0f, 0.5f * scale, 2 * scale, 0.6f * scale, 1.0f * scale, 2.2f, smoke,
                                  kSmokeGone);
    soot.drag = 2;
    soot.gravity = {0, 1.0f};
    ParticleSettings sparks = Burst(14, 0.2f, 0.45f, 6 * scale, 11 * scale, 0.12f, 0.2f, 0.6f, kSpark,
                                    Color{kSpark.r, kSpark.g, kSpark.b, 0}, ParticleShape::Streak);
    sparks.gravity = {0, -12};
    // The smoke lasts longest, so it carries the object back to its pool.
    return Effect(name, soot, {fire, sparks});
}

engine::GameObject* GroundBlast() {
    ParticleSettings dirt = Burst(18, 0.5f, 0.9f, 4, 8, 0.18f, 0.35f, 0.8f, kDirt, Color{kDirt.r, kDirt.g, kDirt.b, 0},
                                  ParticleShape::Square);
    dirt.direction = 90;
    dirt.spread = 100;
    // Strong enough to bring the dirt back down within its life: even at speed 8 the climb ends
    // after about 0.44 seconds, and the shortest life is 0.5.
    dirt.gravity = {0, -18};
    ParticleSettings fire = Burst(14, 0.2f, 0.4f, 2, 5, 0.5f, 0.8f, 1.6f, kFlame, kEmber);
    fire.drag = 4;
    return Effect("Fx_RocketGroundExplosion", dirt, {fire});
}

engine::GameObject* BulletHit() {
    ParticleSettings sparks = Burst(8, 0.12f, 0.28f, 3, 7, 0.1f, 0.16f, 0.5f, kSpark, Color{kSpark.r, kSpark.g, kSpark.b, 0},
                                    ParticleShape::Streak);
    sparks.gravity = {0, -10};
    ParticleSettings puff = Burst(3, 0.2f, 0.35f, 0.2f, 0.6f, 0.2f, 0.3f, 1.8f, kSmoke, kSmokeGone);
    // The puff is the root because it can last up to 0.35 seconds, against 0.28 for the sparks.
    return Effect("Fx_BulletHit", puff, {sparks});
}

engine::GameObject* SmokePuff() {
    ParticleSettings s = Burst(10, 0.6f, 1.1f, 0.6f, 1.6f, 0.5f, 0.8f, 2.2f, kSmoke, kSmokeGone);
    s.drag = 2;
    s.gravity = {0, 0.8f};
    return Effect("Fx_SmokePuff", s);
}

engine::GameObject* Spikes() {
    ParticleSettings s = Burst(12, 0.5f, 0.8f, 4, 8, 0.15f, 0.25f, 1.0f, kSteel, Color{kSteel.r, kSteel.g, kSteel.b, 0},
                               ParticleShape::Square);
    s.direction = 90;
    s.spread = 140;
    s.gravity = {0, -20};
    return Effect("Spikes", s);
}

engine::GameObject* LaserFlash() {
    ParticleSettings glow = Burst(6, 0.2f, 0.35f, 1, 3, 0.4f, 0.7f, 1.6f, kPink, Color{kPink.r, kPink.g, kPink.b, 0});
    // One motionless particle with equal minimum and maximum values, so the flash looks the same
    // on every shot. As the first layer it is drawn over the glow and under the sparks.
    ParticleSettings flash = Burst(1, 0.12f, 0.12f, 0, 0, 1.2f, 1.2f, 1.6f, Color::White(), Color{1, 1, 1, 0});
    ParticleSettings sparks = Burst(8, 0.15f, 0.3f, 4, 8, 0.1f, 0.16f, 0.5f, kBlue, kBlueGone, ParticleShape::Streak);
    return Effect("Fx_LaserEffect", glow, {flash, sparks});
}

engine::GameObject* ShadowObject() {
    auto* go = engine::GameObject::Create(std::string(ShadowPool::kTemplateName));
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("Combat", std::string_view("shadow"));
    sprite->SetSortingLayerName("Ground");
    sprite->sortingOrder = 100;
    return go;
}

// Carries all four collider kinds, switched off, because the shape is not known until
// PoolScrapsDynamic::Spawn enables the one its settings name. MakePiece fetches these same
// components, so a kind removed here can no longer be used for any scrap.
engine::GameObject* ScrapPiece() {
    auto* go = engine::GameObject::Create(std::string(PoolScrapsDynamic::kTemplateName));
    go->SetLayer(engine::Physics2D::NameToLayer("Scraps"));
    go->AddComponent<engine::SpriteRenderer>()->SetSortingLayerName("Objects");
    // With mass 1 an impulse equals the change in speed, so the upward 15 of SpawnScrapsWithForce
    // gives 15 units a second.
    go->AddComponent<engine::Rigidbody2D>()->SetMass(1);
    go->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
    go->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    go->AddComponent<engine::EdgeCollider2D>()->SetEnabled(false);
    go->AddComponent<engine::PolygonCollider2D>()->SetEnabled(false);
    return go;
}

}  // namespace

// The lookup keys come from Pool::TemplateName and the kTemplateName constants, not from the
// object names inside the builders. Pool must therefore have a name for every effect listed here,
// as each result is dereferenced unchecked. Blast needs arguments, so its variants are wrapped in
// lambdas.
void RegisterPoolTemplates() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    using P = Pool::Particles;
    templates.Register(*Pool::TemplateName(P::rocketSmoke), RocketSmoke);
    templates.Register(*Pool::TemplateName(P::rocketExplosion), [] { return Blast("Fx_RocketExplosion", kFlame, kEmber, kSoot, 1); });
    templates.Register(*Pool::TemplateName(P::rocketGroundExplosion), GroundBlast);
    templates.Register(*Pool::TemplateName(P::bulletHit), BulletHit);
    templates.Register(*Pool::TemplateName(P::explosionRed), [] { return Blast("MineExplosion", kFlame, kEmber, kSoot, 1.4f); });
    templates.Register(*Pool::TemplateName(P::smokePuff), SmokePuff);
    templates.Register(*Pool::TemplateName(P::explosionBlue), [] { return Blast("Fx_ExplosionBlue", kBlue, kBlueGone, kSmoke, 1.2f); });
    templates.Register(*Pool::TemplateName(P::spikes), Spikes);
    templates.Register(*Pool::TemplateName(P::lasereffect), LaserFlash);
    templates.Register(ShadowPool::kTemplateName, ShadowObject);
    templates.Register(PoolScrapsDynamic::kTemplateName, ScrapPiece);
}
