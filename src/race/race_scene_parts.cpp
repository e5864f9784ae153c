/*
 * Builds in code what a race scene needs: an orthographic camera, and a level generator with its
 * spawner factory and enemy holder. The camera comes first, because the generator is given it to
 * follow. CreateRaceLevel adds the patterns from the assets to what CreateLevelGenerator has
 * wired.
 */
#include "race/race_scene_parts.h"

#include "combat/enemy_templates.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "level/enemy_holder.h"
#include "level/level_generator.h"
#include "level/node_spawner_factory.h"
#include "level/pattern_library.h"
#include "race/race_logic.h"

namespace {

constexpr engine::Color kSky{0.66f, 0.85f, 0.88f, 1};
// Half the view's height: hills, the vehicle and what lies ahead fit in it.
constexpr float kViewSize = 11;

}  // namespace

engine::Camera* CreateRaceCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    // A half height of 11 shows 22 units from top to bottom; at 16:9 that is about 39 units
    // across.
    camera->orthographicSize = kViewSize;
    camera->backgroundColor = kSky;
    return camera;
}

LevelGenerator* CreateLevelGenerator(engine::Camera* camera, RaceLogic* race) {
    engine::GameObject* level = engine::GameObject::Create("LevelGenerator");
    auto* generator = level->AddComponent<LevelGenerator>();
    auto* factory = level->AddComponent<NodeSpawnerFactory>();
    factory->race = race;
    auto* holder = engine::GameObject::Create("Enemies")->AddComponent<EnemyHolder>();
    holder->Fill(EnemyTemplateNames(), BossTemplateNames());
    generator->followCamera = camera;
    generator->spawnerFactory = factory;
    // The holder sits on an object of its own, so the generator reaches it only through this
    // pointer.
    generator->enemyHolder = holder;
    return generator;
}

LevelGenerator* CreateRaceLevel(engine::Camera* camera, RaceLogic* race) {
    LevelGenerator* generator = CreateLevelGenerator(camera, race);
    PatternLibrary::Read(engine::Engine::Get().assets()).ApplyTo(*generator);
    return generator;
}
