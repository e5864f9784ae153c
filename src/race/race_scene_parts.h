// The race scene's camera and its level generator, as "Trip" builds them and the developers'
// test scenes reuse them.
#pragma once

class LevelGenerator;
class RaceLogic;

namespace engine {
class Camera;
}

// The main camera with the race's view and sky.
engine::Camera* CreateRaceCamera();
// The generator with its spawners' factory (its enemies wired to `race`, which may be null) and the
// race's enemies, and no patterns yet; nothing is placed until its Init and BuildLevel.
LevelGenerator* CreateLevelGenerator(engine::Camera* camera, RaceLogic* race);
// The same with the shipped patterns.
LevelGenerator* CreateRaceLevel(engine::Camera* camera, RaceLogic* race);
