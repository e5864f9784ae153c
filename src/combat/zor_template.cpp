/*
 * Builds the driver as a tree of sprite parts, in one form for play and one for the shop. Both
 * forms share BuildModel for the tree and AddClips for the clips; play adds a body, a controller,
 * a shadow and an Animator that picks the pose, while the shop form plays Idle. Clips find their
 * targets by path, such as Model/Torso/Jacket, so a part renamed in the tree must be renamed in
 * the clips too. In the clothing and gun clips time stands for a level, not for movement.
 */
#include "combat/zor_template.h"

#include "combat/driver_clothes.h"
#include "combat/driver_gun_level.h"
#include "combat/player_controller.h"
#include "combat/player_gun.h"
#include "combat/player_shop_skiner.h"
#include "combat/shared/shadow.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

#include <initializer_list>
#include <string>

namespace {

using engine::AnimProperty;
using engine::AnimationClip;
using engine::GameObject;

constexpr const char* kBodyParts = "Zor";
// Also the length of the clothing clips and of kHatSizes, so a new level needs a hat size and one
// more sprite in each clothing collection.
constexpr int kClothingLevels = 5;

// Parts hang from their joints: hips at 2.2, shoulders at 3.55, neck at 3.9 above the feet.
constexpr engine::Vec3 kHip{0, 2.2f, 0};
constexpr engine::Vec3 kNeck{0.05f, 3.9f, 0};
constexpr engine::Vec3 kBackShoulder{-0.15f, 3.6f, 0};
constexpr engine::Vec3 kGunShoulder{0.2f, 3.5f, 0};
constexpr engine::Vec2 kBodyBox{2.2f, 4.6f};
// Half the box's height, which puts its bottom edge at the feet; change the two together.
constexpr engine::Vec2 kBodyBoxOffset{0, 2.3f};

AnimationClip Clip(std::string name, float length, bool loop = false) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// The position is local to the parent and is the point the part turns about when a pose keys its
// rotation.
GameObject* Part(std::string name, GameObject* parent, engine::Vec3 at, std::string_view collection,
                 std::string_view sprite, int order) {
    auto* go = GameObject::Create(std::move(name), parent);
    go->transform().SetLocalPosition(at);
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(collection, sprite);
    look->SetSortingLayerName("Characters");
    look->sortingOrder = order;
    return go;
}

// A piece of clothing on top of a body part: hidden at level 0, sprite n - 1 at level n.
GameObject* Overlay(std::string name, GameObject* parent, engine::Vec3 at, std::string_view collection, int order) {
    auto* go = GameObject::Create(std::move(name), parent);
    go->transform().SetLocalPosition(at);
    auto* look = go->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(collection, 0);
    look->SetSortingLayerName("Characters");
    look->sortingOrder = order;
    // Agrees with the level 0 key of the clothing clips, so nothing is worn before a clip has been
    // applied.
    go->SetActive(false);
    return go;
}

// Writes one key per level at the time equal to that level. At time 3 each path is active and
// shows frame 2; at time 0 it is inactive and needs no frame. Several paths in one clip keep
// paired pieces, such as the two shoes, at the same level.
AnimationClip ClothingClip(const char* name, std::initializer_list<const char*> paths) {
    AnimationClip clip = Clip(name, kClothingLevels);
    for (const char* path : paths) {
        clip.Key(path, AnimProperty::Active, 0, 0);
        for (int level = 1; level <= kClothingLevels; ++level) {
            clip.Key(path, AnimProperty::Active, float(level), 1);
            clip.Key(path, AnimProperty::SpriteFrame, float(level), float(level - 1));
        }
    }
    return clip;
}

// The cowboy hat and the sombrero reach well past the head: they are drawn small on the common
// hat canvas and shown at these sizes, by item.
constexpr float kHatSizes[kClothingLevels] = {1, 1.3f, 1, 1, 1.5f};

// Adds a scale to each level of the ordinary clothing clip, so a size set for one hat does not
// carry over to the next: level 2 is shown at 1.3 and level 3 is back at 1.
AnimationClip HatClip() {
    AnimationClip clip = ClothingClip(kHatClip, {"Model/Head/Hat"});
    for (int level = 0; level <= kClothingLevels; ++level) {
        // Level 0 has no entry in kHatSizes, and level - 1 would index before its start.
        const float size = level == 0 ? 1 : kHatSizes[level - 1];
        for (AnimProperty axis : {AnimProperty::ScaleX, AnimProperty::ScaleY})
            clip.Key("Model/Head/Hat", axis, float(level), size);
    }
    return clip;
}

// Unlike clothing, level 0 is a visible gun, so the frame equals the level with no shift by one
// and no Active key.
AnimationClip GunClip() {
    AnimationClip clip = Clip(kGunClip, kSuperGunLevel);
    for (int level = 0; level <= kSuperGunLevel; ++level)
        clip.Key("Model/Gun/Weapon", AnimProperty::SpriteFrame, float(level), float(level));
    return clip;
}

struct Swing {
    const char* path;
    // Only a view of the values in the caller's braces: a Swing must not be kept after the Pose
    // call that receives it.
    std::initializer_list<float> degrees;  // evenly over the clip
};

// Spreads each list of values evenly from 0 to length, each list with its own step. Run lasts 0.4,
// so three leg angles fall at 0, 0.2 and 0.4, while five bob heights fall at every 0.1.
AnimationClip Pose(const char* name, float length, bool loop, std::initializer_list<Swing> swings,
                   std::initializer_list<float> bob = {}) {
    AnimationClip clip = Clip(name, length, loop);
    for (const Swing& s : swings) {
        // A single value gets one key at time 0; the test also avoids a division by zero.
        const float step = s.degrees.size() > 1 ? length / float(s.degrees.size() - 1) : 0;
        float t = 0;
        for (float d : s.degrees) {
            clip.Key(s.path, AnimProperty::Rotation, t, d);
            t += step;
        }
    }
    const float step = bob.size() > 1 ? length / float(bob.size() - 1) : 0;
    float t = 0;
    for (float y : bob) {
        // The bob moves the whole model and not the root, so the body and its collider stay where
        // they are. Without a bob no height is keyed.
        clip.Key("Model", AnimProperty::PositionY, t, y);
        t += step;
    }
    return clip;
}

void AddClips(engine::Animation& animation) {
    animation.AddClip(HatClip());
    animation.AddClip(ClothingClip(kJacketClip, {"Model/Torso/Jacket", "Model/Gun/Arm/Sleeve"}));
    animation.AddClip(ClothingClip(kBeltClip, {"Model/Torso/Belt"}));
    animation.AddClip(ClothingClip(kPantsClip, {"Model/LegBack/Pants", "Model/LegFront/Pants"}));
    animation.AddClip(ClothingClip(kShoesClip, {"Model/LegBack/Shoe", "Model/LegFront/Shoe"}));
    animation.AddClip(GunClip());

    // Seated: knees forward, the free arm on the door.
    animation.AddClip(Pose("Ride", 1, true,
                           {{"Model/LegBack", {85, 85}}, {"Model/LegFront", {78, 78}}, {"Model/ArmBack", {40, 40}},
                            {"Model", {0, 0}}},
                           {0, 0.05f, 0}));
    // The legs swing in opposite phase, and the lists end on the value they start with, so the
    // loop closes without a jump. The body rises twice in a cycle, midway between the ends of the
    // leg swing.
    animation.AddClip(Pose("Run", 0.4f, true,
                           {{"Model/LegBack", {-35, 35, -35}}, {"Model/LegFront", {35, -35, 35}},
                            {"Model/ArmBack", {30, -30, 30}}, {"Model", {-6, -6}}},
                           {0, 0.15f, 0, 0.15f, 0}));
    animation.AddClip(Pose("Jump", 0.2f, false,
                           {{"Model/LegBack", {10, 55}}, {"Model/LegFront", {-10, 25}}, {"Model/ArmBack", {40, 130}},
                            {"Model", {0, 0}}}));
    animation.AddClip(Pose("Reload", 0.5f, false,
                           {{"Model/ArmBack", {0, 100, 0}}, {"Model/LegBack", {-10, -10}}, {"Model/LegFront", {10, 10}},
                            {"Model", {0, 0}}}));
    // Knocked backwards; a record run ends face down, reaching forward.
    animation.AddClip(Pose("DeathFall", 0.6f, false, {{"Model", {0, 90}}, {"Model/ArmBack", {0, 150}}}, {0, 0.6f}));
    animation.AddClip(Pose("DeathBest", 0.6f, false, {{"Model", {0, -90}}, {"Model/ArmBack", {0, 170}}}, {0, 0.6f}));
}

// Each state plays the clip of its own name, so the names here must also be among those given in
// AddClips.
void AddStates(engine::Animator& animator) {
    using engine::ConditionMode;
    for (const char* state : {"Ride", "Run", "Jump", "Reload", "DeathFall", "DeathBest"})
        animator.states.push_back({.name = state, .clip = state});
    animator.defaultState = "Ride";
    // Shared by the four living states, so that once Death is set the other parameters can no
    // longer pull him out of a death pose.
    const engine::AnimatorCondition alive{"Death", ConditionMode::IfNot};
    // On foot, Jump goes before Recharge and Recharge before Run, by conditions that exclude each
    // other: with Out, Jump and Recharge all set, Reload is barred by its Jump test and only Jump
    // fits. A deathType of 1 picks DeathBest, and 0 picks DeathFall.
    animator.transitions = {
        {"*", "DeathBest", {{"Death", ConditionMode::If}, {"deathType", ConditionMode::Greater, 0.5f}}},
        {"*", "DeathFall", {{"Death", ConditionMode::If}, {"deathType", ConditionMode::Less, 0.5f}}},
        {"*", "Ride", {{"In", ConditionMode::If}, alive}},
        {"*", "Jump", {{"Out", ConditionMode::If}, {"Jump", ConditionMode::If}, alive}},
        {"*", "Reload",
         {{"Out", ConditionMode::If}, {"Recharge", ConditionMode::If}, {"Jump", ConditionMode::IfNot}, alive}},
        {"*", "Run",
         {{"Out", ConditionMode::If}, {"Jump", ConditionMode::IfNot}, {"Recharge", ConditionMode::IfNot}, alive}},
    };
}

// Takes three sorting places, from order to order + 2. The back leg fills 0 to 2 and the front leg
// 7 to 9, with the back arm, torso, jacket and belt in 3 to 6 between them.
void BuildLeg(const char* name, GameObject* model, int order) {
    GameObject* leg = Part(name, model, kHip, kBodyParts, "leg", order);
    Overlay("Pants", leg, {0, -0.95f, 0}, "ZorPants", order + 1);
    Overlay("Shoe", leg, {0.18f, -2.05f, 0}, "ZorShoes", order + 2);
}

void BuildGun(GameObject* model, bool firing) {
    // An empty pivot at the shoulder: turning it swings arm and weapon together. The arm sorts
    // above the weapon, so the hand covers the grip.
    auto* gun = GameObject::Create("Gun", model);
    gun->transform().SetLocalPosition(kGunShoulder);
    GameObject* arm = Part("Arm", gun, {0.55f, 0, 0}, kBodyParts, "arm_front", 21);
    // The jacket's sleeve, drawn on the arm's own canvas.
    Overlay("Sleeve", arm, {}, "ZorSleeves", 22);
    GameObject* weapon = Part("Weapon", gun, {1.05f, 0.05f, 0}, "ZorGuns", "0_pistol", 20);
    // A child of the weapon, so the muzzle follows both the aim and the recoil.
    auto* muzzle = GameObject::Create("ShootPoint", weapon);
    muzzle->transform().SetLocalPosition({1.9f, 0.12f, 0});

    auto* recoil = gun->AddComponent<engine::Animation>();
    // The weapon jumps back by 0.2 and slides home in 0.12. The last key must equal the x at which
    // Weapon is placed above, or the gun would end each shot out of place. The path starts at Gun,
    // which holds this Animation, and not at the driver's root.
    recoil->AddClip(Clip(PlayerGun::kRecoilClip, 0.12f))
        .Key("Weapon", AnimProperty::PositionX, 0, 0.85f)
        .Key("Weapon", AnimProperty::PositionX, 0.12f, 1.05f);
    // Without firing the gun is only for show: it keeps its muzzle and recoil clip but has no
    // PlayerGun to use them.
    if (firing) gun->AddComponent<PlayerGun>()->ShootPoint = muzzle;
}

void BuildModel(GameObject* zor, bool firing) {
    auto* model = GameObject::Create("Model", zor);
    BuildLeg("LegBack", model, 0);
    Part("ArmBack", model, kBackShoulder, kBodyParts, "arm_back", 3);
    GameObject* torso = Part("Torso", model, kHip, kBodyParts, "torso", 4);
    Overlay("Jacket", torso, {0, 0.85f, 0}, "ZorJackets", 5);
    Overlay("Belt", torso, {0, 0.12f, 0}, "ZorBelts", 6);
    BuildLeg("LegFront", model, 7);
    GameObject* head = Part("Head", model, kNeck, kBodyParts, "head", 10);
    Overlay("Hat", head, {0, 0.95f, 0}, "ZorHats", 11);
    BuildGun(model, firing);
}

}  // namespace

engine::GameObject* BuildZor(engine::GameObject* parent, std::string_view nameCar) {
    auto* zor = GameObject::Create(std::string(kZorName), parent);
    zor->SetTag("Player");
    zor->SetLayer(engine::Physics2D::NameToLayer("Player"));

    BuildModel(zor, true);

    auto* body = zor->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    auto* box = zor->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kBodyBox);
    box->SetOffset(kBodyBoxOffset);
    // Only slopes and walls hold him back, never the ground's grip.
    box->SetMaterial({.friction = 0, .bounciness = 0});

    AddClips(*zor->AddComponent<engine::Animation>());
    AddStates(*zor->AddComponent<engine::Animator>());
    auto* driver = zor->AddComponent<PlayerController>();
    driver->nameCar = std::string(nameCar);
    // He starts in the car, under the car's own shadow; the race shows his once he is on foot.
    zor->AddComponent<Shadow>()->SetEnabled(false);
    return zor;
}

// Has no Animator, so no state picks a pose: Idle is named below to start by itself, and the
// clothing and gun clips are there for showing levels.
engine::GameObject* BuildShopZor(engine::GameObject* parent) {
    auto* zor = GameObject::Create(std::string(kZorName), parent);
    BuildModel(zor, false);
    auto* animation = zor->AddComponent<engine::Animation>();
    AddClips(*animation);
    // Standing at ease, feet apart so that both legs show: a slow breath and the free arm
    // swinging a little.
    animation->AddClip(Pose("Idle", 2.4f, true,
                            {{"Model/ArmBack", {4, -4, 4}}, {"Model/LegBack", {-7, -7}}, {"Model/LegFront", {6, 6}}},
                            {0, 0.04f, 0}));
    animation->playAutomatically = "Idle";
    animation->unscaledTime = true;
    zor->AddComponent<PlayerShopSkiner>();
    return zor;
}
