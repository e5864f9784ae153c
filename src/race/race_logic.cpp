#include "race/race_logic.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/game.h"
#include "race/camera_follow_target.h"
#include "race/touch_mover.h"

#include <vector>

namespace {

engine::Ref<RaceLogic> s_instance;

RaceLogic* FindInScenes() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    std::vector<RaceLogic*> found;
    for (std::size_t i = 0; i < scenes.loadedCount(); ++i) {
        engine::Scene* scene = scenes.loaded(i);
        for (std::size_t r = 0; r < scene->rootCount() && found.empty(); ++r)
            scene->root(r)->GetComponentsInChildren(found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

}  // namespace

RaceLogic* RaceLogic::instance() {
    if (RaceLogic* active = s_instance.Get()) return active;
    return FindInScenes();
}

void RaceLogic::OnEnable() { s_instance = this; }

void RaceLogic::OnDisable() {
    if (s_instance == this) s_instance.Reset();
}

void RaceLogic::Init(float finishPosition, bool useCar, bool useGUI) {
    RaceLogic* race = instance();
    if (!race) {
        engine::Log::Error("RaceLogic.Init: the scene has no race controller");
        return;
    }
    race->Begin(finishPosition, useCar, useGUI);
}

void RaceLogic::Begin(float finishPosition, bool useCar, bool useGUI) {
    Game::OnStateChange(gameState::Trip);
    _finishPosition = finishPosition;
    if (useCar) engine::Log::Warning("RaceLogic: no vehicle can be built yet; \"Car (Empty)\" flies the level");
    engine::GameObject* target = CreatePlaceholder();
    if (useGUI) engine::Log::Warning("RaceLogic: no race HUD yet; the race starts at once");
    Game::OnStateChange(gameState::Race);
    StartCamera(target);
    carTransform = target;
    gameObject().SetActive(true);
    SetEnabled(true);
}

engine::GameObject* RaceLogic::CreatePlaceholder() {
    engine::GameObject* placeholder = engine::GameObject::Create(kPlaceholderName);
    if (const int layer = engine::Physics2D::NameToLayer("Car"); layer >= 0) placeholder->SetLayer(layer);
    placeholder->AddComponent<engine::BoxCollider2D>();
    placeholder->AddComponent<TouchMover>()->speed = kPlaceholderSpeed;
    return placeholder;
}

void RaceLogic::StartCamera(engine::GameObject* target) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    auto* follow = camera->gameObject().GetComponent<CameraFollowTarget>();
    if (!follow) follow = camera->gameObject().AddComponent<CameraFollowTarget>();
    follow->StartFollow(target);
}
