#include "vehicle/vehicle_templates.h"

#include "combat/shared/shadow.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "level/object_type.h"
#include "ui/bar.h"
#include "vehicle/berserker_effect.h"
#include "vehicle/car_controller.h"
#include "vehicle/collision_event.h"
#include "vehicle/helicopter_script.h"
#include "vehicle/jump_effect.h"
#include "vehicle/raptor.h"
#include "vehicle/turel_script.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::AnimProperty;
using engine::GameObject;
using engine::Vec2;

constexpr std::string_view kArt = "Vehicles";
constexpr std::string_view kLayer = "Vehicles";

// What sets the vehicles apart in the body; the tuning files set them apart in the handling.
// Sizes are in units of the art, drawn at scale 1; `scale` blows the whole vehicle up to its
// size in the world, so that it reads well at the race camera's zoom.
struct Shape {
    const char* hull;
    Vec2 hullSize;     // collider
    Vec2 hullArt;      // sprite offset from the hull's centre
    const char* wheel;
    float wheelRadius;
    float wheelX;      // each side of the centre
    float wheelDrop;   // wheel centres below the hull's centre
    Vec2 turretAt;
    Vec2 seatAt;       // the driver's feet, so that he sits with his hips on the roof
    float scale;
    float driverScale; // the seated driver's scale in the world
    // The hull rides higher than an obstacle's top: the frame (the buggy's) or the legs (the
    // beast's) below it must meet the obstacle, not only the wheels.
    bool undercarriage = false;
};

constexpr float kCarScale = 2;
// The seated driver of the cars; his hips are 1.1 units above his feet.
constexpr float kDriverScale = 0.52f;
// The beast is built big enough to carry its rider at his own seated size.
constexpr float kBeastScale = 3;

constexpr Shape kShapes[kVehicleCount] = {
    {"hull_car", {3.0f, 0.6f}, {0, 0.2f}, "wheel", 0.5f, 1.2f, 0.9f, {-0.4f, 0.75f}, {0.5f, 0.15f}, kCarScale, kDriverScale},
    {"hull_buggy", {2.8f, 0.5f}, {0, 0.15f}, "wheel", 0.6f, 1.2f, 1.0f, {-0.6f, 0.6f}, {0.4f, 0.0f}, kCarScale, kDriverScale, true},
    {"hull_bike", {2.1f, 0.5f}, {0, 0.1f}, "wheel", 0.5f, 0.85f, 0.85f, {-0.5f, 0.55f}, {0.2f, -0.15f}, kCarScale, kDriverScale},
    {"hull_jet", {3.4f, 0.6f}, {0, 0.1f}, "wheel", 0.45f, 1.4f, 0.85f, {-0.6f, 0.6f}, {0.6f, -0.17f}, kCarScale, kDriverScale},
    {"hull_beast", {2.5f, 0.8f}, {0, 0.2f}, "foot", 0.5f, 0.8f, 1.0f, {-0.7f, 0.9f}, {-0.1f, -0.04f}, kBeastScale,
     kBeastRiderSeatScale, true},
};

constexpr int kRiddenBeast = 4;

// What each vehicle leaves of itself when it is destroyed: the cars shed panels and tyres, the
// beast its bones and the launcher's plate.
const std::vector<std::string> kWreckScraps[kVehicleCount] = {
    {"Scrap_Panel_01", "Scrap_Tyre_01", "Scrap_Metal_01", "Scrap_Panel_01"},
    {"Scrap_Tyre_01", "Scrap_Tyre_01", "Scrap_Panel_01", "Scrap_Metal_01"},
    {"Scrap_Tyre_01", "Scrap_Metal_01", "Scrap_Panel_01"},
    {"Scrap_Panel_01", "Scrap_Panel_01", "Scrap_Metal_01", "Scrap_Tyre_01"},
    {"Scrap_Bone_01", "Scrap_Bone_01", "Scrap_Metal_01"},
};

engine::SpriteRenderer* Look(GameObject* parent, const char* name, std::string_view sprite, Vec2 at, int order,
                             Vec2 scale = {1, 1}) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({at, 0});
    go->transform().SetLocalScale(scale);
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(kArt, sprite);
    look->SetSortingLayerName(kLayer);
    look->sortingOrder = order;
    return look;
}

engine::AnimationClip Clip(std::string name, float length) {
    engine::AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    return clip;
}

constexpr int kTopLevel = 5;
// The drawing an upgrade look shows at each level, level 0 first; none: the part is not fitted.
using LevelArt = std::array<const char*, kTopLevel + 1>;
constexpr LevelArt kArmorArt = {nullptr, "armor_plate", "armor_2", "armor_3", "armor_4", "armor_5"};
constexpr LevelArt kWheelArt = {"wheel", "wheel", "wheel_2", "wheel_2", "wheel_4", "wheel_4"};
constexpr LevelArt kBatteryArt = {nullptr, "battery", "battery_2", "battery_3", "battery_4", "battery_5"};
constexpr LevelArt kRamArt = {nullptr, "ram", "ram_2", "ram_3", "ram_4", "ram_5"};
constexpr LevelArt kTurretArt = {"turret", "turret_1", "turret_2", "turret_3", "turret_4", "turret_5"};

// Each level is a drawing of its own, so that a stronger part reads as more metal, not as the
// same part stretched.
void LevelLooks(engine::AnimationClip& clip, GameObject& car, const std::string& path, const LevelArt& art) {
    GameObject* part = car.FindChild(path);
    const engine::SpriteRenderer* look = part ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
    const engine::SpriteCollection* sprites = look ? look->collection() : nullptr;
    const bool hides = std::find(art.begin(), art.end(), nullptr) != art.end();
    for (int level = 0; level <= kTopLevel; ++level) {
        const char* drawing = art[static_cast<std::size_t>(level)];
        const float t = static_cast<float>(level);
        if (hides) clip.Key(path, AnimProperty::Active, t, drawing ? 1 : 0);
        if (drawing && sprites) clip.Key(path, AnimProperty::SpriteFrame, t, static_cast<float>(sprites->IndexOf(drawing)));
    }
}

// The part swells for a moment when it is fitted; `rest` is its own scale.
engine::AnimationClip Fitted(std::string name, const std::string& path, float rest) {
    engine::AnimationClip clip = Clip(std::move(name), 0.3f);
    for (AnimProperty axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
        clip.Key(path, axis, 0, rest).Key(path, axis, 0.1f, rest * 1.2f).Key(path, axis, 0.3f, rest);
    return clip;
}

// Level n of a look is its pose at second n.
void AddSkinClips(engine::Animation& skins, const Shape& shape) {
    GameObject& car = skins.gameObject();
    engine::AnimationClip damage = Clip("HullDamage", 2);
    damage.Key("Hull/DentSmall", AnimProperty::Active, 0, 0).Key("Hull/DentSmall", AnimProperty::Active, 1, 1);
    damage.Key("Hull/DentBig", AnimProperty::Active, 0, 0).Key("Hull/DentBig", AnimProperty::Active, 2, 1);
    skins.AddClip(damage);

    engine::AnimationClip hull = Clip("HullUpgrades", kTopLevel);
    LevelLooks(hull, car, "Hull/Armor", kArmorArt);
    skins.AddClip(hull);

    // Walkers keep their feet.
    engine::AnimationClip wheels = Clip("WheelsUpgrades", kTopLevel);
    if (std::string_view(shape.wheel) == kWheelArt[0])
        for (const char* path : {"Wheel_Back/Look", "Wheel_Front/Look"}) LevelLooks(wheels, car, path, kWheelArt);
    skins.AddClip(wheels);

    engine::AnimationClip recharger = Clip("RechargerUpgrades", kTopLevel);
    LevelLooks(recharger, car, "Hull/Battery", kBatteryArt);
    skins.AddClip(recharger);

    engine::AnimationClip ram = Clip("RamUpgrades", kTopLevel);
    LevelLooks(ram, car, "Hull/Ram", kRamArt);
    skins.AddClip(ram);

    engine::AnimationClip launcher = Clip("LauncherUpgrades", kTopLevel);
    LevelLooks(launcher, car, "Turret", kTurretArt);
    skins.AddClip(launcher);

    skins.AddClip(Fitted("ChangeHull", "Hull/Armor", 1));
    skins.AddClip(Fitted("ChangeRecharger", "Hull/Battery", 1));
    skins.AddClip(Fitted("ChangeRam", "Hull/Ram", 1));
    skins.AddClip(Fitted("ChangeLauncher", "Turret", shape.scale));
}

GameObject* Wheel(GameObject* car, const char* name, const Shape& shape, float side) {
    auto* wheel = GameObject::Create(name, car);
    wheel->SetLayer(car->layer());
    wheel->transform().SetLocalPosition({side * shape.wheelX * shape.scale, -shape.wheelDrop * shape.scale, 0});
    wheel->AddComponent<engine::Rigidbody2D>();
    wheel->AddComponent<engine::CircleCollider2D>()->SetRadius(shape.wheelRadius * shape.scale);
    wheel->AddComponent<CollisionEvent>();
    const float art = shape.wheelRadius * 2 * shape.scale;
    Look(wheel, "Look", shape.wheel, {}, 5, {art, art});
    return wheel;
}

void Turret(GameObject* car, const Shape& shape) {
    auto* turret = GameObject::Create("Turret", car);
    const Vec2 at = shape.turretAt * shape.scale;
    turret->transform().SetLocalPosition({at, 0});
    turret->transform().SetLocalScale({shape.scale, shape.scale});
    auto* look = turret->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(kArt, std::string_view("turret"));
    look->SetSortingLayerName(kLayer);
    look->sortingOrder = 8;
    auto* muzzle = GameObject::Create("ShootPoint", turret);
    muzzle->transform().SetLocalPosition({0.6f, 0.05f, 0});
    auto* recoil = turret->AddComponent<engine::Animation>();
    engine::AnimationClip kick = Clip(TurelScript::kRecoilClip, 0.25f);
    kick.Key("", AnimProperty::PositionX, 0, at.x)
        .Key("", AnimProperty::PositionX, 0.06f, at.x - 0.15f * shape.scale)
        .Key("", AnimProperty::PositionX, 0.25f, at.x);
    recoil->AddClip(kick);
    auto* script = turret->AddComponent<TurelScript>();
    script->ShootPoint = muzzle;
}

// Met by the wheels alone, a block stops them, and the springs they hang on give way under the
// hull: the vehicle steps through the block or is flung back off it. The part of the body below
// the hull reaches as far forward as the wheels and down to just above their hubs, so that it
// never touches the road.
void Undercarriage(GameObject& car, const Shape& shape) {
    const float top = -shape.hullSize.y / 2;
    const float bottom = -shape.wheelDrop + shape.wheelRadius / 3;
    auto* frame = car.AddComponent<engine::BoxCollider2D>();
    frame->SetSize(Vec2{2 * (shape.wheelX + shape.wheelRadius), top - bottom} * shape.scale);
    frame->SetOffset(Vec2{0, (top + bottom) / 2} * shape.scale);
}

void Beast(GameObject* car, float scale) {
    auto* beast = GameObject::Create("Raptor", car);
    auto* strides = beast->AddComponent<engine::Animation>();
    engine::AnimationClip run = Clip("Run", 0.4f);
    run.loop = true;
    run.Key("", AnimProperty::PositionY, 0, 0).Key("", AnimProperty::PositionY, 0.2f, 0.08f * scale).Key("", AnimProperty::PositionY, 0.4f, 0);
    strides->AddClip(run);
    engine::AnimationClip air = Clip("Air", 0.2f);
    air.Key("", AnimProperty::Rotation, 0, 0).Key("", AnimProperty::Rotation, 0.2f, 6);
    strides->AddClip(air);
    auto* animator = beast->AddComponent<engine::Animator>();
    animator->states = {{"Run", "Run", 1}, {"Air", "Air", 1}};
    animator->transitions = {{"Run", "Air", {{"Landed", engine::ConditionMode::IfNot, 0}}},
                             {"Air", "Run", {{"Landed", engine::ConditionMode::If, 0}}}};
    animator->defaultState = "Run";
    auto* raptor = beast->AddComponent<Raptor>();
    raptor->animator = animator;
}

GameObject* Car(int index, const VehicleRider& rider) {
    const Shape& shape = kShapes[index];
    auto* car = GameObject::Create(std::string(kCarTemplatePrefix) + std::to_string(index));
    car->SetLayer(engine::Physics2D::NameToLayer("Car"));
    car->SetTag("CarMain");
    car->AddComponent<engine::Rigidbody2D>();
    car->AddComponent<engine::BoxCollider2D>()->SetSize(shape.hullSize * shape.scale);
    if (shape.undercarriage) Undercarriage(*car, shape);

    const Vec2 size{shape.scale, shape.scale};
    GameObject* hullArt = &Look(car, "Hull", shape.hull, shape.hullArt * shape.scale, 4, size)->gameObject();
    Look(hullArt, "DentSmall", "dent_small", {0.5f, 0.05f}, 6)->gameObject().SetActive(false);
    Look(hullArt, "DentBig", "dent_big", {-0.5f, 0.0f}, 6)->gameObject().SetActive(false);
    Look(hullArt, "Armor", "armor_plate", {0, -0.2f}, 5)->gameObject().SetActive(false);
    Look(hullArt, "Battery", "battery", {-shape.hullSize.x * 0.3f, 0.15f}, 5)->gameObject().SetActive(false);
    Look(hullArt, "Ram", "ram", {shape.hullSize.x * 0.5f, -0.15f}, 3)->gameObject().SetActive(false);
    auto* highlight = Look(car, "Highlight", "highlight", {0, -shape.hullSize.y * 0.5f * shape.scale}, 7,
                           Vec2{shape.hullSize.x / 2, 1} * shape.scale);

    Wheel(car, "Wheel_Back", shape, -1);
    Wheel(car, "Wheel_Front", shape, 1);
    Turret(car, shape);

    if (GameObject* zor = rider ? rider(car, car->name()) : nullptr) {
        zor->transform().SetLocalPosition({shape.seatAt * shape.scale, 0});
        zor->transform().SetLocalScale({shape.driverScale, shape.driverScale});
    }

    if (index == kRiddenBeast) Beast(car, shape.scale);

    AddSkinClips(*car->AddComponent<engine::Animation>(), shape);
    car->AddComponent<CarController>();
    car->AddComponent<JumpEffect>()->Sprites.emplace_back(highlight);
    // After the controller: the marker finds its death event when it wakes.
    auto* marker = car->AddComponent<ObjectType>();
    marker->objectType = ObjectType::Type::Car;
    marker->scrapList = kWreckScraps[index];
    car->AddComponent<Shadow>();
    return car;
}

GameObject* BarObject() {
    auto* go = GameObject::Create(Bar::kTemplateName);
    auto* bar = go->AddComponent<Bar>();
    Look(go, "Back", "bar_back", {}, 20, {0.5f, 0.5f})->SetSortingLayerName("Effects");
    auto* fill = Look(go, "Fill", "bar_fill", {-0.46f, 0}, 21, {0.5f, 0.5f});
    fill->SetSortingLayerName("Effects");
    bar->Fill = fill;
    return go;
}

// The helicopter stands where it was called, at the height of the ground ahead; its frame flies
// over that ground, where the driver running on meets the car, low enough at the drop that the
// tallest vehicle is let go just over its wheels.
GameObject* HelicopterObject() {
    constexpr float kScale = kCarScale;
    constexpr float kDropHeight = 7;
    auto* go = GameObject::Create(HelicopterScript::kTemplateName);
    auto* frame = GameObject::Create("Frame", go);
    frame->transform().SetLocalPosition({HelicopterScript::kDropAhead, 20, 0});
    Look(frame, "Body", "helicopter", {0, 1.3f * kScale}, 10, {kScale, kScale})->SetSortingLayerName("Foreground");
    auto* storage = GameObject::Create("CarStorage", frame);
    storage->transform().SetLocalPosition({0, -0.6f * kScale, 0});
    auto* flight = go->AddComponent<engine::Animation>();
    engine::AnimationClip fly = Clip(HelicopterScript::kFlightClip, HelicopterScript::kFlightTime);
    fly.Key("Frame", AnimProperty::PositionY, 0, 20).Key("Frame", AnimProperty::PositionY, HelicopterScript::kDropTime, kDropHeight);
    fly.Key("Frame", AnimProperty::PositionY, HelicopterScript::kFlightTime, 24);
    flight->AddClip(fly);
    go->AddComponent<HelicopterScript>()->CarStorage = storage;
    return go;
}

GameObject* InCarTriggerObject() {
    auto* go = GameObject::Create(std::string(kInCarTriggerTemplate));
    go->SetTag("CarIn");
    go->SetLayer(engine::Physics2D::NameToLayer("Trigger"));
    // Placed where the helicopter lets the car go, above its wheels: it reaches down to the
    // driver waiting on the ground.
    auto* zone = go->AddComponent<engine::BoxCollider2D>();
    zone->SetSize({6, 24});
    zone->SetTrigger(true);
    Look(go, "Flag", "trigger_flag", {0, 0.6f}, 0)->SetSortingLayerName("Decor");
    return go;
}

GameObject* AuraObject() {
    auto* go = GameObject::Create(BerserkerEffect::kTemplateName);
    go->SetLayer(engine::Physics2D::NameToLayer("Car"));
    auto* zone = go->AddComponent<engine::CircleCollider2D>();
    zone->SetRadius(2.2f * kCarScale);
    zone->SetTrigger(true);
    auto* aura = go->AddComponent<BerserkerEffect>();
    auto* glow = Look(go, "Glow", "aura", {0, 0.1f * kCarScale}, 30, {kCarScale, kCarScale});
    glow->SetSortingLayerName("Effects");
    glow->SetColor({1.0f, 0.45f, 0.2f, 0.9f});
    aura->EffectSprites.emplace_back(glow);
    return go;
}

GameObject* WheelsSmokeObject() {
    auto* go = GameObject::Create(std::string(kWheelsSmokeTemplate));
    auto* smoke = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = smoke->settings;
    s.maxParticles = 24;
    s.loop = true;
    s.rate = 12;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 0.5f * kCarScale;
    s.speedMax = 1.5f * kCarScale;
    s.direction = 150;
    s.spread = 50;
    s.startSizeMin = 0.2f * kCarScale;
    s.startSizeMax = 0.35f * kCarScale;
    s.endSize = 2.2f * kCarScale;
    s.startColor = {0.86f, 0.74f, 0.55f, 0.8f};
    s.endColor = {0.86f, 0.74f, 0.55f, 0};
    s.deactivateWhenDone = false;
    smoke->Reserve();
    return go;
}

}  // namespace

float RideHeight(int vehicle) {
    const Shape& shape = kShapes[std::clamp(vehicle, 0, kVehicleCount - 1)];
    return (shape.wheelDrop + shape.wheelRadius) * shape.scale;
}

float NoseReach(int vehicle) {
    const Shape& shape = kShapes[std::clamp(vehicle, 0, kVehicleCount - 1)];
    return std::max(shape.hullSize.x / 2, shape.wheelX + shape.wheelRadius) * shape.scale;
}

void AddVehicleLikeness(GameObject* parent, int vehicle, engine::Color tint) {
    const Shape& shape = kShapes[std::clamp(vehicle, 0, kVehicleCount - 1)];
    const Vec2 size{shape.scale, shape.scale};
    // Behind the race's own vehicles, so the player's car is never hidden by it.
    Look(parent, "Hull", shape.hull, shape.hullArt * shape.scale, 0, size)->SetColor(tint);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 at = Vec2{side * shape.wheelX, -shape.wheelDrop} * shape.scale;
        const float art = shape.wheelRadius * 2 * shape.scale;
        Look(parent, "Wheel", shape.wheel, at, 0, {art, art})->SetColor(tint);
    }
}

void RegisterVehicleTemplates(VehicleRider rider) {
    engine::TemplateRegistry& templates = engine::Engine::Get().templates();
    for (int i = 0; i < kVehicleCount; ++i)
        templates.Register(std::string(kCarTemplatePrefix) + std::to_string(i), [i, rider] { return Car(i, rider); });
    templates.Register(Bar::kTemplateName, BarObject);
    templates.Register(HelicopterScript::kTemplateName, HelicopterObject);
    templates.Register(kInCarTriggerTemplate, InCarTriggerObject);
    templates.Register(BerserkerEffect::kTemplateName, AuraObject);
    templates.Register(kWheelsSmokeTemplate, WheelsSmokeObject);
}
