// "TestGenerators": the race's level generator with all its spawners on the campaign's patterns,
// the camera travelling along without a car. It logs how long the generator's set-up and its
// first pattern take, and shows the patterns placed and what the spawners hold in play.
#pragma once

#include "devtools/readout_line.h"
#include "engine/core/component.h"

#include <array>
#include <string>

class LevelGenerator;

namespace engine {
class GameObject;
}

class TestLevelGenerator : public engine::Component {
public:
    static constexpr const char* kSceneName = "TestGenerators";
    // A fast car's speed: a pattern goes by every few seconds.
    static constexpr float kCameraSpeed = 40;
    // The spawners' nodes, in the order the read-out shows them.
    static constexpr std::array<const char*, 4> kSpawners{"_ground", "_decor", "_collectible", "_enemies"};

    LevelGenerator* generator = nullptr;
    ReadoutLine readout;

    // Objects in play under a spawner's node.
    int InPlay(std::size_t spawner) const;

    void Start() override;
    void Update() override;

    static void Register();

private:
    std::array<engine::GameObject*, kSpawners.size()> spawners_{};
    // The patterns' word, then each spawner's.
    std::array<std::string, kSpawners.size() + 1> words_;
};
