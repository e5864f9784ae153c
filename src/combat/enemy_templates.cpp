#include "combat/enemy_templates.h"

#include "combat/boss_controller.h"
#include "combat/enemy_constructor.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_gun.h"
#include "combat/pilots_script.h"
#include "combat/projectile_templates.h"
#include "combat/shared/shadow.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/object_type.h"

#include <array>
#include <string_view>

namespace {

using engine::GameObject;
using engine::Vec2;
using A = Audio::Action;

constexpr std::string_view kCollection = "Enemies";
constexpr const char* kBossName = "Dcr_Boss_Main";

// Sizes below are in units of the art, drawn at scale 1; the whole body, the boss's too, is blown
// up to its size in the world, next to the cars: a walker a little less tall than the car, the
// buggy nearly as long as the player's. Bodies keep their weights, as the cars kept theirs.
constexpr float kEnemyScale = 2.25f;

enum class Motion { none, walks, flies };

struct GunDef {
    Vec2 at;            // on the enemy
    std::string_view projectile;
    float damage;
    float radius;       // detection, units
    float forward;      // firing sector widths, degrees
    float back;
    int ammo;
    float frequency;
    float reload;
    A sound;
    std::string_view sprite = "gun_laser";
    float force = 0;
    float blast = 0;
};

struct EnemyDef {
    std::string_view name;
    EnemyType type;
    std::string_view sprite;
    Vec2 size;          // collider, units: bottom at the origin, a flier's centre there
    int price;
    float health;
    float speed;
    float damage;
    Motion motion;
    A destroySound;
    std::vector<GunDef> guns;
};

GameObject* Sprite(GameObject* parent, const char* name, std::string_view sprite, Vec2 at, int order = 0) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({at.x, at.y});
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(kCollection, sprite);
    look->SetSortingLayerName("Characters");
    look->sortingOrder = order;
    return go;
}

void AddGun(GameObject* enemy, const GunDef& def, int index) {
    GameObject* holder = Sprite(enemy, index == 0 ? "Gun" : "Gun_2", def.sprite, def.at, 2);
    auto* gun = holder->AddComponent<EnemyGun>();
    gun->bullet = std::string(def.projectile);
    gun->Damage = def.damage;
    gun->Radius = def.radius;
    gun->ForvardAngle = def.forward;
    gun->BackAngle = def.back;
    gun->Ammo = def.ammo;
    gun->Frequency = def.frequency;
    gun->ReloadTime = def.reload;
    gun->ShootSound = def.sound;
    gun->ExplosionForce = def.force;
    gun->ExplosionRadius = def.blast;
    auto* muzzle = GameObject::Create("ShootPoint", holder);
    muzzle->transform().SetLocalPosition({1.2f, 0});
    gun->shootPoint = muzzle;
}

void SetBody(GameObject* go, const EnemyDef& def) {
    go->SetTag("Enemy");
    go->SetLayer(engine::Physics2D::NameToLayer("Enemy"));
    auto* enemy = go->GetComponent<EnemyController>();
    enemy->Type = def.type;
    enemy->Price = def.price;
    enemy->maxHealth = def.health;
    enemy->Health = def.health;
    enemy->Speed = def.speed;
    enemy->Damage = def.damage;
    enemy->DestroySound = def.destroySound;
    if (def.motion != Motion::none) {
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->SetMass(def.motion == Motion::flies ? 20.0f : 60.0f);
        body->SetFreezeRotation(true);
        if (def.motion == Motion::flies) body->SetGravityScale(0);
    }
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(def.size);
    // Walkers stand on their feet; a flier's drawing hangs centred on its origin.
    box->SetOffset({0, def.motion == Motion::flies ? 0 : def.size.y / 2});
}

GameObject* BuildEnemy(const EnemyDef& def, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(std::string(def.name), parent);
    // Scaled before the body is built, so that the collider takes the size it is drawn at.
    go->transform().SetLocalScale({kEnemyScale, kEnemyScale});
    go->AddComponent<EnemyController>();
    SetBody(go, def);
    auto* marker = go->AddComponent<ObjectType>();
    marker->objectType = ObjectType::Type::Enemy;
    marker->scrapList = {"Scrap_Metal_01"};
    Sprite(go, "Body", def.sprite, {0, 0}, 1);
    for (std::size_t i = 0; i < def.guns.size(); ++i) AddGun(go, def.guns[i], static_cast<int>(i));
    go->AddComponent<Shadow>();
    return go;
}

const GunDef kSentryLaser{{0, 0.45f}, kLaserTemplate, 10, 28, 180, 180, 10, 5, 3, A::OnShootEnemyGun1};
const GunDef kWalkerLaser{{0.1f, 1.0f}, kLaserTemplate, 8, 24, 90, 90, 6, 4, 2.5f, A::OnShootEnemyGun2};
const GunDef kDroneLaser{{0, -0.1f}, kLaserTemplate, 8, 26, 120, 120, 4, 3, 2, A::OnShootEnemyGun3};
const GunDef kMortar{{0, 0.45f}, kMineTemplate, 30, 30, 120, 60, 3, 1.5f, 4, A::OnShootEnemyGun4, "gun_mortar", 6, 3};

const std::vector<EnemyDef>& Roster() {
    static const std::vector<EnemyDef> roster = {
        {"Dcr_Senti_01", EnemyType::staticEnemy, "senti_base", {1.5f, 1.0f}, 20, 60, 0, 20, Motion::none, A::OnDestroyEnemy, {kSentryLaser}},
        {"Dcr_Senti_02", EnemyType::staticEnemy, "senti_base", {1.5f, 1.0f}, 30, 90, 0, 25, Motion::none, A::OnDestroyEnemy, {kMortar}},
        {"Dcr_Enemy_01", EnemyType::moveEnemy, "walker", {1.2f, 1.7f}, 15, 50, -1.5f, 20, Motion::walks, A::OnDestroyAlien, {kWalkerLaser}},
        {"Dcr_Enemy_03", EnemyType::moveEnemy, "runner", {1.3f, 1.2f}, 10, 30, -6, 30, Motion::walks, A::OnDestroyAlien, {}},
        {"Dcr_Enemy_02", EnemyType::flyEnemy, "drone", {1.9f, 0.8f}, 25, 40, -2, 15, Motion::flies, A::OnDestroyUFO, {kDroneLaser}},
        {"Dcr_Animal_01", EnemyType::animalEnemy, "critter", {1.1f, 1.0f}, 5, 20, -4, 10, Motion::walks, A::OnDestroyAlienRabbit, {}},
    };
    return roster;
}

constexpr const char* kRaider = "Dcr_Car_01";
constexpr const char* kWalkerPack = "Dcr_Enemy_Pack";

// An enemy buggy with one of three pilots, dropping mines behind it.
GameObject* BuildRaider() {
    const EnemyDef def{kRaider, EnemyType::moveEnemy, "buggy", {2.5f, 1.0f}, 40, 120, -3, 40, Motion::walks,
                         A::OnDestroyEnemy, {}};
    GameObject* go = BuildEnemy(def);
    GunDef dropper = kMortar;
    dropper.at = {-1.0f, 0.6f};
    dropper.forward = 60;
    dropper.back = 180;
    AddGun(go, dropper, 0);
    auto* seat = GameObject::Create("Pilot", go);
    seat->transform().SetLocalPosition({0.4f, 0.7f});
    seat->AddComponent<PilotsScript>();
    for (const char* n : {"1", "2", "3"}) Sprite(seat, n, std::string("pilot_") + n, {0, 0}, 0);
    return go;
}

// Walkers of several builds behind one name; the authored name picks the one shown.
GameObject* BuildWalkerPack() {
    GameObject* go = GameObject::Create(kWalkerPack);
    go->SetTag("Enemy");
    auto* constructor = go->AddComponent<EnemyConstructor>();
    constructor->Name = "Dcr_Enemy_01";
    BuildEnemy(Roster()[2], go)->SetActive(false);
    EnemyDef heavy = Roster()[2];
    heavy.name = "Dcr_Enemy_01_Heavy";
    heavy.health = 90;
    heavy.price = 25;
    heavy.guns = {kWalkerLaser, kWalkerLaser};
    heavy.guns[1].at = {-0.1f, 1.3f};
    BuildEnemy(heavy, go)->SetActive(false);
    return go;
}

engine::AnimationClip SkinClip(const std::vector<std::string>& poses) {
    engine::AnimationClip clip;
    clip.name = BossController::kSkinClip;
    clip.length = 3;
    for (std::size_t pose = 0; pose < poses.size(); ++pose)
        for (int t = 0; t <= 3; ++t)
            clip.Key("Hover/" + poses[pose], engine::AnimProperty::Active, static_cast<float>(t),
                     static_cast<float>(t) == static_cast<float>(pose) ? 1.0f : 0.0f);
    return clip;
}

// A slow hover; in the last encounter it also raises the shield for half of every cycle.
engine::AnimationClip IdleClip(int step) {
    engine::AnimationClip clip;
    clip.name = BossController::kIdleClipPrefix + std::to_string(step);
    clip.length = step == BossController::kLastStep ? 6.0f : 3.0f;
    clip.loop = true;
    const float bob = 0.3f + 0.1f * static_cast<float>(step);
    clip.Key("", engine::AnimProperty::PositionY, 0, 0)
        .Key("", engine::AnimProperty::PositionY, clip.length / 2, bob)
        .Key("", engine::AnimProperty::PositionY, clip.length, 0);
    const float shield = step == BossController::kLastStep ? 1.0f : 0.0f;
    clip.Key("Shield", engine::AnimProperty::Active, 0, shield)
        .Key("Shield", engine::AnimProperty::Active, 3, 0)
        .Key("Shield", engine::AnimProperty::Active, clip.length, 0);
    return clip;
}

// Placed kBossHoverHeight over the road and grown by kEnemyScale, the hull's drawing clears the
// road, and the hull and the stage part in front of it span from the road to above the car's
// turret, the heights at which the car's and the driver's unguided shots fly: the boss stays
// beyond the reach of their aiming.
constexpr Vec2 kBossHull{5.0f, 4.4f};
constexpr Vec2 kStagePartSize{1.6f, 4.4f};

// The encounters gate the campaign: the first is a lesson that any car wins; each later one
// outlasts a car a level of upgrades short of it, while its guns wear that car down.
constexpr std::array<float, 3> kStagePartHealth{800, 2000, 4500};
constexpr float kMainBossHealth = 6000;

// A stage part: a boss-type piece with its own guns, destroyed to end an encounter. It hangs in
// front of the hull, so shots from behind the boss meet it first.
EnemyController* BuildStagePart(GameObject* boss, int step, std::vector<GunDef> guns, Vec2 at) {
    GameObject* part = GameObject::Create("Part_" + std::to_string(step), boss);
    part->SetTag("Enemy");
    part->SetLayer(engine::Physics2D::NameToLayer("Enemy"));
    part->transform().SetLocalPosition({at.x, at.y});
    auto* enemy = part->AddComponent<EnemyController>();
    enemy->Type = EnemyType::bossEnemy;
    enemy->BossLevel = step + 1;
    enemy->Price = 100 + 50 * step;
    enemy->maxHealth = enemy->Health = kStagePartHealth[static_cast<std::size_t>(step)];
    enemy->Damage = 50;
    enemy->DestroySound = A::OnDestroyBoss;
    auto* box = part->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kStagePartSize);
    box->SetOffset({0, -at.y - 1.0f});
    Sprite(part, "Look", "boss_part_" + std::to_string(step), {0, 0}, 3);
    for (std::size_t i = 0; i < guns.size(); ++i) AddGun(part, guns[i], static_cast<int>(i));
    part->SetActive(false);
    return enemy;
}

GameObject* BuildBoss() {
    GameObject* go = GameObject::Create(kBossName);
    go->transform().SetLocalScale({kEnemyScale, kEnemyScale});
    go->SetTag("Enemy");
    go->SetLayer(engine::Physics2D::NameToLayer("Enemy"));
    auto* boss = go->AddComponent<BossController>();
    boss->Type = EnemyType::bossEnemy;
    boss->BossLevel = 4;
    boss->Price = 500;
    boss->maxHealth = boss->Health = kMainBossHealth;
    boss->Damage = 100;
    boss->DestroySound = A::OnDestroyBoss;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetKinematic(true);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kBossHull);
    box->SetOffset({0, -1.0f});

    auto* hover = GameObject::Create("Hover", go);
    std::vector<std::string> poses;
    GameObject* lastLook = nullptr;
    for (int n = 0; n <= BossController::kLastStep; ++n) {
        poses.push_back("Pose_" + std::to_string(n));
        lastLook = Sprite(hover, poses.back().c_str(), "boss_hull_" + std::to_string(n), {0, 0}, 1);
        lastLook->SetActive(n == 0);
    }
    GameObject* shield = Sprite(hover, "Shield", "boss_shield", {0, 0}, 6);
    shield->SetActive(false);
    boss->Shield = shield;

    GunDef cannon = kSentryLaser;
    cannon.sound = A::OnBossGun1;
    cannon.radius = 90;
    cannon.forward = 90;
    cannon.back = 160;
    GunDef mines = kMortar;
    mines.sound = A::OnBossGun1;
    mines.radius = 90;
    const float front = -(kBossHull.x + kStagePartSize.x) / 2;
    boss->Steps = {BuildStagePart(hover, 0, {mines}, {front, -1.4f}),
                   BuildStagePart(hover, 1, {cannon}, {front, 1.3f}),
                   BuildStagePart(hover, 2, {cannon, mines}, {front, -1.2f})};
    // Stripped of its parts, the boss fires from its own hull: these guns stand on the last
    // stage's look, shown only then.
    GunDef hullCannon = cannon;
    hullCannon.at = {front, 0.9f};
    GunDef hullMines = mines;
    hullMines.at = {front, -1.0f};
    AddGun(lastLook, hullCannon, 0);
    AddGun(lastLook, hullMines, 1);

    auto* skin = go->AddComponent<engine::Animation>();
    skin->AddClip(SkinClip(poses));
    boss->skinChanging = skin;
    auto* idle = hover->AddComponent<engine::Animation>();
    for (int n = 0; n <= BossController::kLastStep; ++n) idle->AddClip(IdleClip(n));
    boss->Anim = idle;
    return go;
}

}  // namespace

void RegisterEnemyTemplates() {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    for (const EnemyDef& def : Roster()) templates.Register(def.name, [&def] { return BuildEnemy(def); });
    templates.Register(kRaider, BuildRaider);
    templates.Register(kWalkerPack, BuildWalkerPack);
    templates.Register(kBossName, BuildBoss);
}

std::vector<std::string> EnemyTemplateNames() {
    std::vector<std::string> names;
    for (const EnemyDef& def : Roster()) names.emplace_back(def.name);
    names.emplace_back(kRaider);
    names.emplace_back(kWalkerPack);
    names.emplace_back(kBossName);
    return names;
}

std::vector<std::string> BossTemplateNames() { return {kBossName}; }
