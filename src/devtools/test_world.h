// The race's own pieces as the developer test scenes set them up besides the race camera
// (CreateRaceCamera): the level generator, a flat stretch of the race's ground, the pools and a
// race controller that waits for its start.
#pragma once

class LevelGenerator;
class RaceLogic;

namespace engine {
class Camera;
}

namespace test_world {

// As many free pieces as the race keeps.
inline constexpr int kShadows = 100;
inline constexpr int kScraps = 50;

// Idle until RaceLogic::Init, as in the race scene; once its race has ended it starts `scene` again.
RaceLogic* CreateRace(const char* scene);
// The race's level generator (CreateRaceLevel) in the colours of the run's location.
LevelGenerator* CreateGenerator(engine::Camera* camera, RaceLogic* race);
// Ground from `fromX` to `toX` at height 0, in the race location's colours.
void FlatGround(float fromX, float toX);
// The shadow, scrap, particle and rocket pools, filled as the race fills them.
void FillPools();

}  // namespace test_world
