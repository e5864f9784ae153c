// Races of the real game on a level of test patterns: the race scene "Trip" assembled by the
// entrance from a pattern library made here out of the registered enemy, obstacle and pick-up
// templates, with the real car, the race controller and the autoplay bot at the wheel.
#pragma once

#include "audio/audio_action_manager.h"
#include "combat/collectible_item.h"
#include "combat/enemy_templates.h"
#include "combat/object_actor.h"
#include "combat/world_object_templates.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sound/sound_output.h"
#include "game/entrance.h"
#include "game/flow/game.h"
#include "game/game_scenes.h"
#include "level/level_generator.h"
#include "level/pattern_names.h"
#include "race/race_autoplay.h"
#include "race/race_logic.h"
#include "race/race_scene_parts.h"
#include "services/game_service.h"
#include "services/local_game_service.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CampaignTest : public EngineTest {
protected:
    static constexpr float kViewSize = 11;

    CampaignTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        engine::PhysicsWorld::Create(engine::PhysicsWorldDef{});
        GameService::Replace(&service);
        RegisterGameTemplates();
        engine().scenes().RegisterScene("Trip", [this](engine::Scene&) { BuildTrip(); });
    }
    ~CampaignTest() override {
        Entrance::ResetSwitches();
        Entrance::useCar = Entrance::useGUI = true;
        // Before the stand-in service goes: the race may still report while it ends.
        engine_.reset();
    }

    // One flat segment of ground per 50 units.
    static GameNode::PatternNode Flat(std::string name, float length) {
        GameNode::PatternNode p;
        p.name = std::move(name);
        for (float x = 0; x < length; x += 50) {
            GameNode::GroundNode g;
            g.position = {x, 0};
            g.P1 = {50.0f / 3, 0};
            g.P2 = {100.0f / 3, 0};
            g.P3 = {50, 0};
            p.grounds.push_back(g);
        }
        return p;
    }

    static GameNode::EnemyNode Enemy(std::string_view name, engine::Vec2 at) {
        GameNode::EnemyNode e;
        e.name = std::string(name);
        e.position = at;
        return e;
    }

    // A record's shape is in world units: the template's own, grown by its scale.
    static std::shared_ptr<GameNode::Collider> WorldShape(const engine::Collider2D& live) {
        auto shape = std::make_shared<GameNode::Collider>(live);
        const engine::Vec2 scale = live.transform().lossyScale();
        for (GameNode::Point2D& p : *shape->vertices) p = GameNode::Point2D(p.x * scale.x, p.y * scale.y);
        return shape;
    }

    // A record's drawing carries the size it is drawn at in the world.
    static std::shared_ptr<GameNode::Sprite> WorldSprite(const engine::SpriteRenderer& live) {
        auto sprite = std::make_shared<GameNode::Sprite>(live);
        sprite->scale = live.transform().lossyScale();
        return sprite;
    }

    // The record an author gets by placing the template: its shape, body, drawing and behaviour.
    static GameNode::ObjectNode Obstacle(std::string_view name, engine::Vec2 at) {
        engine::GameObject* o = engine::Engine::Get().templates().Instantiate(name);
        GameNode::ObjectNode n;
        n.position = at;
        n.collider = WorldShape(*o->GetComponent<engine::Collider2D>());
        const auto* body = o->GetComponent<engine::Rigidbody2D>();
        n.rigidBodyMass = body->mass();
        n.isKinematic = body->isKinematic();
        n.tag = o->tag();
        n.layer = "Object";
        n.templateName = std::string(name);
        o->GetComponent<ObjectActor>()->ExportTo(n);
        GameNode::DecorNode look;
        const auto* drawing = o->GetComponentInChildren<engine::SpriteRenderer>();
        look.sprite = WorldSprite(*drawing);
        look.position = at + (drawing->transform().position() - o->transform().position()).xy();
        n.decors.push_back(look);
        engine::Destroy(o);
        return n;
    }

    // Set on the flat road as an author sets it: centred half its drawn height above it.
    static GameNode::ObjectNode ObstacleOnTheRoad(std::string_view name, float x) {
        engine::GameObject* o = engine::Engine::Get().templates().Instantiate(name);
        const float halfHeight = o->GetComponent<engine::BoxCollider2D>()->size().y / 2;
        engine::Destroy(o);
        return Obstacle(name, {x, halfHeight});
    }

    static GameNode::CollectibleNode PickUp(std::string_view name, engine::Vec2 at) {
        engine::GameObject* o = engine::Engine::Get().templates().Instantiate(name);
        const auto* item = o->GetComponentInChildren<CollectibleItem>();
        GameNode::CollectibleNode n;
        n.position = at;
        n.collectibleType = item->objectType;
        n.amount = item->amount;
        n.sprite = WorldSprite(*o->GetComponentInChildren<engine::SpriteRenderer>());
        n.collider = WorldShape(*item->gameObject().GetComponent<engine::Collider2D>());
        n.templateName = std::string(name);
        engine::Destroy(o);
        return n;
    }

    // Starts a campaign race: the scene loads at the end of the frame and the entrance assembles it.
    void StartRun() {
        Entrance::useSettings = true;
        Entrance::useParallax = false;
        Entrance::useGUI = false;
        Game::LoadLevel(GameScene::Trip);
        Frames(1);  // the scene before, and its race, go at the end of this frame
        for (int frame = 0; frame < 400 && !Race(); ++frame) Frames(1);
        ASSERT_NE(Race(), nullptr);
        ASSERT_NE(Race()->car.Get(), nullptr);
    }

    RaceLogic* Race() const {
        RaceLogic* race = RaceLogic::instance();
        return race && race->isActiveAndEnabled() && race->car ? race : nullptr;
    }

    std::vector<GameNode::PatternNode> patterns;
    std::vector<std::string> campaign;
    LocalGameService service;

private:
    void BuildTrip() {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = kViewSize;

        engine::GameObject* raceObject = engine::GameObject::Create("RaceLogic");
        auto* race = raceObject->AddComponent<RaceLogic>();
        race->SetEnabled(false);
        raceObject->AddComponent<RaceAutoplay>();

        LevelGenerator* generator = CreateLevelGenerator(camera, race);
        generator->allPatterns = patterns;
        generator->levelNode.patternNames = campaign;

        auto* entrance = engine::GameObject::Create("Entrance")->AddComponent<Entrance>();
        entrance->generator = generator;
    }
};
