#include "combat/projectile_templates.h"

#include "combat/bullet.h"
#include "combat/laser_bullet.h"
#include "combat/mine.h"
#include "combat/rocket_script.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

// The shots are drawn at about the size of the guns that fire them: the cars' guns grew twice
// their drawn size and the enemies' a little more, and the shots with them.
constexpr float kShotScale = 2;
// Flying shots are drawn larger still, so that they read in the wide view of a boss fight too;
// the driver's small bullet most of all.
constexpr float kRocketScale = 2.6f;
constexpr float kBulletScale = 3.6f;

// Rockets, bullets and laser shots find their hits with line casts, so they carry no collider
// and their drawn size is only their look.
template <typename Projectile>
engine::GameObject* Flying(std::string_view name, std::string_view sprite, float scale) {
    auto* go = engine::GameObject::Create(std::string(name));
    go->transform().SetLocalScale({scale, scale});
    go->AddComponent<Projectile>();
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite("Combat", sprite);
    look->SetSortingLayerName("Projectiles");
    return go;
}

engine::GameObject* MineObject() {
    auto* go = engine::GameObject::Create(std::string(kMineTemplate));
    // Scaled before its collider is built, so that it rolls at the size it is drawn.
    go->transform().SetLocalScale({kShotScale, kShotScale});
    go->SetLayer(engine::Physics2D::NameToLayer("Object"));
    go->AddComponent<Mine>();
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite("Combat", std::string_view("mine"));
    look->SetSortingLayerName("Objects");
    go->AddComponent<engine::Rigidbody2D>()->SetMass(2);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetOffset({0, -0.05f});
    return go;
}

}  // namespace

void RegisterProjectileTemplates() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    templates.Register(kRocketTemplate, [] { return Flying<RocketScript>(kRocketTemplate, "rocket", kRocketScale); });
    templates.Register(kBulletTemplate, [] { return Flying<Bullet>(kBulletTemplate, "bullet", kBulletScale); });
    templates.Register(kLaserTemplate, [] { return Flying<LaserBullet>(kLaserTemplate, "laser", kRocketScale); });
    templates.Register(kMineTemplate, MineObject);
}
