#include "game/game_scenes.h"

#include "combat/collectible_item.h"
#include "combat/enemy_templates.h"
#include "combat/game_trigger.h"
#include "combat/object_actor.h"
#include "combat/pool_templates.h"
#include "combat/projectile_templates.h"
#include "combat/world_object_templates.h"
#include "engine/core/game_object.h"
#include "game/start_up_scenes.h"
#include "game/trip_scene.h"
#include "level/parallax_templates.h"
#include "level/spawner_templates.h"
#include "race/gui_scene.h"
#include "vehicle/vehicle_templates.h"

void RegisterGameTemplates() {
    SpawnerBehaviours behaviours;
    behaviours.collectible = [](engine::GameObject& o) { o.AddComponent<CollectibleItem>(); };
    behaviours.object = [](engine::GameObject& o) { o.AddComponent<ObjectActor>(); };
    behaviours.trigger = [](engine::GameObject& o) { o.AddComponent<GameTrigger>(); };
    RegisterSpawnerTemplates(std::move(behaviours));
    RegisterParallaxTemplates();
    RegisterPoolTemplates();
    RegisterProjectileTemplates();
    RegisterEnemyTemplates();
    RegisterWorldObjectTemplates();
    RegisterVehicleTemplates();
}

void RegisterGameScenes() {
    RegisterGameTemplates();
    // In their build order, the start-up scene "Splash" first.
    RegisterStartUpScenes();
    RegisterTripScene();
    RegisterGuiScene();
}
