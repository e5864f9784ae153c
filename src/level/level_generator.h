// Builds the race track while the race runs: places copies of authored patterns one after
// another ahead of the camera and hands their contents to the node spawners. A campaign race
// follows the authored order (tutorial, one bonus pattern, boss patterns treated specially);
// an endless run cycles a shuffled pool and places enemies by rule. Also tells the race
// distance: the distance covered without bonus, tutorial and looped stretches.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "game/flow/game_state.h"
#include "level/game_node.h"
#include "level/node_spawner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class IEnemyHolder;

class LevelGenerator : public engine::Component {
public:
    // One placed pattern and its x span.
    struct GeneratedLevelPatterns {
        // The library pattern's name.
        std::string_view name;
        float minX = 0;
        float maxX = 0;
        // Its length does not count in the race distance.
        bool isSkipped = false;
        float ds() const { return maxX - minX; }
    };

    // An endless run starts this far to the right of the campaign start.
    static constexpr float kEndlessStartX = 15000;

    // Authored in the scene.
    engine::Vec2 startDX{-80, 0};
    engine::Ref<engine::Camera> followCamera;
    IEnemyHolder* enemyHolder = nullptr;
    GameNode::LevelNode levelNode;
    GameNode::LevelNode endlessLevelNode;
    // Unchanged once the level is built: the spawners and levelPatterns refer into it.
    std::vector<GameNode::PatternNode> allPatterns;
    // Makes the spawners in Init; without one the level is placed but nothing is spawned.
    ISpawnerFactory* spawnerFactory = nullptr;

    // Run-time state.
    std::vector<GeneratedLevelPatterns> levelPatterns;
    std::string currentPattern = "Pattern_Pat_main_01";
    INodeSpawner<GameNode::GroundNode>* ground = nullptr;
    INodeSpawner<GameNode::DecorNode>* decor = nullptr;
    INodeSpawner<GameNode::CollectibleNode>* collectible = nullptr;
    INodeSpawner<GameNode::ObjectNode>* simpleObjects = nullptr;
    IEnemySpawner* enemies = nullptr;
    INodeSpawner<GameNode::TriggerNode>* triggers = nullptr;
    INodeSpawner<GameNode::ExtraObjectNode>* extraObjectsGenerator = nullptr;
    engine::Vec2 lastPosition;
    bool patternIsLooped = false;
    bool bonusPatternUsed = false;
    GameScene levelType = GameScene::Trip;
    engine::Ref<engine::GameObject> transformCamera;
    GameNode::EndlessAIs endlessAis;
    std::vector<std::string> bossesNames;
    float skippedBossesDistance = 0;
    int bossesSkipped = 0;

    // The enabled generator, or null.
    static LevelGenerator* instance();
    // The HUD freezes its distance display between these two.
    static inline engine::Event<> OnDistancePaused;
    static inline engine::Event<> OnDistanceResumed;

    // Creates the spawners that are switched on and do not exist yet.
    void Init(bool useGround, bool useDecor, bool useCollectible, bool useObjects, bool useTriggers, bool useEnemies,
              bool useExtraObjects);
    // Places the first pattern, enables the generator and gives the campaign finish x.
    float BuildLevel(GameScene type);
    // Wires the holder's enemies to the race, when there is an enemy spawner.
    void InitEnemies();
    // Places the library pattern of that name at lastPosition: the spawners get its records
    // and the placement offset, not copies.
    void AddPatternToLevel(std::string_view name);
    // The name of the next pattern to place, which is currentPattern from now on; none when the
    // list has run out.
    std::optional<std::string_view> NextPatternName();

    // Repeats the current pattern (boss fight, tutorial) or stops repeating it.
    static void SetLoopPattern(bool loop);
    // The race distance at world x `realPosition`; `realPosition` itself without an enabled generator.
    static float DistanceWithoutBonusAndLoop(float realPosition);

    // The first library pattern of that name, or null.
    const GameNode::PatternNode* FindPattern(std::string_view name) const;
    // startDX.x plus the lengths of the campaign list's patterns, the tutorial left out.
    float FinishX() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::optional<std::string_view> NextCampaignName();
    std::optional<std::string_view> NextEndlessName();
    const std::string* ChooseBonusPattern() const;
    float RaceDistance(float realPosition) const;
    // Sizes the spawners' queues and the generator's own lists from the library's largest pattern.
    void ReserveForLibrary();

    bool built_ = false;
    // The placed pattern's ground in level positions, and the enemies the endless rules put on
    // it; both reused from pattern to pattern.
    std::vector<GameNode::GroundNode> placedGrounds_;
    std::vector<GameNode::EnemyNode> endlessEnemies_;
};
