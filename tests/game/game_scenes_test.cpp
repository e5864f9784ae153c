// The game's one registration pass on a fresh engine: every name the game loads by name is
// there, and no subsystem registers another's templates (which would be refused with an error).
#include "combat/enemy_templates.h"
#include "combat/projectile_templates.h"
#include "combat/shared/pool.h"
#include "combat/world_object_templates.h"
#include "engine/engine_fixture.h"
#include "game/game_scenes.h"
#include "level/parallax_locations.h"
#include "level/parallax_system.h"
#include "vehicle/vehicle_templates.h"

#include <string>
#include <vector>

namespace {

using GameScenesTest = EngineTest;

// What the race scene, its pools, spawners and owners instantiate by name.
std::vector<std::string> NamesLoadedByName() {
    std::vector<std::string> names = {"Ground", "Object_Decor", "Object_Collectible", "Object_Dynamic",
                                      "Object_Trigger", "Scrap_Dynamic", "Shadow", "Parallax", "WheelsSmoke"};
    for (int car = 0; car < kVehicleCount; ++car) names.push_back("Car_" + std::to_string(car));
    for (int location = 1; location <= kLocationCount; ++location)
        names.push_back(ParallaxSystem::kLocationPrefix + std::to_string(location));
    for (int id = 1; id <= static_cast<int>(Pool::Particles::lasereffect); ++id)
        names.emplace_back(*Pool::TemplateName(static_cast<Pool::Particles>(id)));
    for (int id = 1; id <= static_cast<int>(Pool::Objects::EnergyField); ++id)
        names.emplace_back(*Pool::TemplateName(static_cast<Pool::Objects>(id)));
    for (std::string_view shot : {kRocketTemplate, kBulletTemplate, kLaserTemplate, kMineTemplate}) names.emplace_back(shot);
    for (const std::string& enemy : EnemyTemplateNames()) names.push_back(enemy);
    for (std::string_view object : WorldObjectTemplateNames()) names.emplace_back(object);
    return names;
}

TEST_F(GameScenesTest, OnePassRegistersEveryTemplateAndSceneOnceWithoutAnError) {
    RegisterGameScenes();

    for (const engine::LogLine& line : log_.lines) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    for (const std::string& name : NamesLoadedByName()) EXPECT_TRUE(engine().templates().Has(name)) << name;
    for (const char* scene : {"Splash", "Preloader", "Menu", "Trip", "GUI", "Comics", "FinalComics"})
        EXPECT_TRUE(engine().scenes().HasScene(scene)) << scene;
}

}  // namespace
