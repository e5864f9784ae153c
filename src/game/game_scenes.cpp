#include "game/game_scenes.h"

#include "combat/enemy_templates.h"
#include "combat/pool_templates.h"
#include "combat/projectile_templates.h"
#include "game/start_up_scenes.h"
#include "game/trip_scene.h"
#include "level/parallax_templates.h"
#include "level/spawner_templates.h"

void RegisterGameScenes() {
    RegisterSpawnerTemplates();
    RegisterParallaxTemplates();
    RegisterPoolTemplates();
    RegisterProjectileTemplates();
    RegisterEnemyTemplates();

    RegisterStartUpScenes();
    RegisterTripScene();
}
