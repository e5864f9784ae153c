#include "level/level_generator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/render/camera.h"
#include "engine/xml/xml.h"
#include "level/endless_enemies.h"
#include "level/enemy_holder_interface.h"
#include "level/pattern_names.h"
#include "level/x_node.h"
#include "progress/progress.h"

#include <algorithm>
#include <utility>

namespace {

// A new pattern is placed once the track ends closer than this to the view's right edge.
constexpr float kAddAheadDistance = 100;
// Placed-pattern records made room for at the start; a longer race grows the list by doubling.
constexpr std::size_t kPlacedPatternsReserved = 1024;
// A pattern's records may wait while the previous pattern's still drain.
constexpr std::size_t kPatternsQueued = 2;

std::optional<std::string> PopFront(std::vector<std::string>& names) {
    if (names.empty()) return std::nullopt;
    std::string first = std::move(names.front());
    names.erase(names.begin());
    return first;
}

// A fresh generator for each draw sequence, seeded from the engine's seed source.
engine::Random FreshRandom() { return engine::Random(engine::Engine::Get().seeds().NextSeed()); }

void ShufflePool(std::vector<std::string>& pool) {
    engine::Random random = FreshRandom();
    for (int n = static_cast<int>(pool.size()); n >= 2; --n) std::swap(pool[random.Range(0, n)], pool[n - 1]);
}

template <typename Node>
void Hand(INodeSpawner<Node>* spawner, const std::vector<Node>& nodes, engine::Vec2 offset) {
    if (spawner) spawner->AddPlaced(nodes, offset);
}

template <typename Node>
void Reserve(INodeSpawner<Node>* spawner, std::size_t largestPattern) {
    if (spawner) spawner->ReserveRecords(kPatternsQueued * largestPattern);
}

GameNode::EndlessAIs ReadEndlessRules() {
    GameNode::EndlessAIs rules;
    const auto text = engine::Engine::Get().assets().LoadText(GameNode::EndlessAIs::kAssetName);
    std::string error = "not found";
    if (!text || !engine::xml::Deserialize(*text, rules, &error))
        engine::Log::Error("EndlessAIs could not be read ({}); the endless run has no enemies", error);
    return rules;
}

}  // namespace

LevelGenerator* LevelGenerator::instance() { return engine::FindSingleton<LevelGenerator>(); }

void LevelGenerator::Start() {
    // Nothing is placed before the level is built; a build that came first stays enabled.
    if (!built_) SetEnabled(false);
}

void LevelGenerator::OnEnable() { engine::BindSingleton(this); }

void LevelGenerator::OnDisable() { engine::UnbindSingleton(this); }

void LevelGenerator::Init(bool useGround, bool useDecor, bool useCollectible, bool useObjects, bool useTriggers,
                          bool useEnemies, bool useExtraObjects) {
    if (!followCamera) followCamera = engine::Camera::main();
    if (!spawnerFactory) {
        engine::Log::Warning("LevelGenerator has no spawner factory; the level is placed but not spawned");
        return;
    }
    auto setup = [&](const char* child, std::vector<std::string> templates, float distance, int stackLength) {
        SpawnerSetup s;
        s.parent = engine::GameObject::Create(child, &gameObject());
        s.camera = followCamera.Get();
        s.templates = std::move(templates);
        s.distance = distance;
        s.stackLength = stackLength;
        return s;
    };
    if (useGround && !ground) ground = spawnerFactory->CreateGround(setup("_ground", {"Ground"}, 100, 20));
    if (useDecor && !decor) decor = spawnerFactory->CreateDecor(setup("_decor", {"Object_Decor"}, 40, 20));
    if (useCollectible && !collectible)
        collectible = spawnerFactory->CreateCollectible(setup("_collectible", {"Object_Collectible"}, 20, 40));
    if (useObjects && !simpleObjects)
        simpleObjects = spawnerFactory->CreateObjects(setup("_simpleObjects", {"Object_Dynamic"}, 40, 20));
    if (useTriggers && !triggers)
        triggers = spawnerFactory->CreateTriggers(setup("_triggers", {"Object_Trigger"}, 20, 5));
    if (useEnemies && !enemies) enemies = spawnerFactory->CreateEnemies(setup("_enemies", {}, 50, 0), enemyHolder);
    if (useExtraObjects && !extraObjectsGenerator)
        extraObjectsGenerator =
            spawnerFactory->CreateExtraObjects(setup("_extraObjects", {"Dcr_Bonus_Candy"}, 20, 0));
}

void LevelGenerator::ReserveForLibrary() {
    std::size_t grounds = 0, decors = 0, objects = 0, collectibles = 0, enemyCount = 0, triggerCount = 0, extras = 0;
    for (const GameNode::PatternNode& p : allPatterns) {
        grounds = std::max(grounds, p.grounds.size());
        decors = std::max(decors, p.decors.size());
        objects = std::max(objects, p.objects.size());
        collectibles = std::max(collectibles, p.collectibles.size());
        enemyCount = std::max(enemyCount, p.enemies.size());
        triggerCount = std::max(triggerCount, p.triggers.size());
        extras = std::max(extras, p.extraObjects.size());
    }
    Reserve(ground, grounds);
    Reserve(decor, decors);
    Reserve(simpleObjects, objects);
    Reserve(collectible, collectibles);
    Reserve(triggers, triggerCount);
    Reserve(extraObjectsGenerator, extras);
    // Endless enemies come from the rules, at most one per step along the ground.
    Reserve<GameNode::EnemyNode>(enemies, std::max<std::size_t>(enemyCount, 64));
    placedGrounds_.reserve(grounds);
    endlessEnemies_.reserve(64);
    levelPatterns.reserve(std::max(kPlacedPatternsReserved, levelNode.patternNames.size()));
}

float LevelGenerator::BuildLevel(GameScene type) {
    ReserveForLibrary();
    transformCamera = followCamera ? &followCamera->gameObject() : nullptr;
    lastPosition = startDX;
    const float finish = FinishX();
    levelType = type;

    std::optional<std::string> first;
    if (type == GameScene::TripEndless) {
        first = PopFront(endlessLevelNode.patternNames);
        startDX += {kEndlessStartX, 0};
        lastPosition = startDX;
        endlessAis = ReadEndlessRules();
        bossesNames.clear();
        if (enemyHolder)
            for (std::size_t i = 0; i < enemyHolder->enemyCount(); ++i)
                if (enemyHolder->isBoss(i)) bossesNames.push_back(enemyHolder->enemy(i)->name());
        ShufflePool(endlessLevelNode.patternNames);
    } else {
        first = PopFront(levelNode.patternNames);
    }
    if (first) AddPatternToLevel(*first);

    built_ = true;
    SetEnabled(true);
    return finish;
}

void LevelGenerator::InitEnemies() {
    if (enemies && enemyHolder) enemies->EnemyesEvents(*enemyHolder);
}

const GameNode::PatternNode* LevelGenerator::FindPattern(std::string_view name) const {
    for (const GameNode::PatternNode& p : allPatterns)
        if (p.name == name) return &p;
    return nullptr;
}

float LevelGenerator::FinishX() const {
    float x = startDX.x;
    for (const std::string& name : levelNode.patternNames) {
        if (IsTutorialPattern(name)) continue;
        if (const GameNode::PatternNode* p = FindPattern(name)) x += p->Length();
    }
    return x;
}

const std::string* LevelGenerator::ChooseBonusPattern() const {
    const auto isBonus = [](const GameNode::PatternNode& p) { return IsBonusPattern(p.name); };
    const auto count = std::count_if(allPatterns.begin(), allPatterns.end(), isBonus);
    if (count == 0) return nullptr;
    engine::Random random = FreshRandom();
    int chosen = random.Range(0, static_cast<int>(count));
    for (const GameNode::PatternNode& p : allPatterns)
        if (isBonus(p) && chosen-- == 0) return &p.name;
    return nullptr;
}

std::optional<std::string_view> LevelGenerator::NextPatternName() {
    return levelType == GameScene::TripEndless ? NextEndlessName() : NextCampaignName();
}

std::optional<std::string_view> LevelGenerator::NextCampaignName() {
    while (true) {
        if (!bonusPatternUsed && !patternIsLooped) {
            const int best = Progress::statistics().distanceMaxReached;
            if (lastPosition.x > static_cast<float>(best) && best > 500) {
                if (const std::string* bonus = ChooseBonusPattern()) {
                    bonusPatternUsed = true;
                    currentPattern = *bonus;
                    return currentPattern;
                }
            }
        }
        if (patternIsLooped) return currentPattern;
        std::optional<std::string> name = PopFront(levelNode.patternNames);
        if (!name) return std::nullopt;
        if (IsTutorialPattern(*name)) {
            // Once the race tutorial has been shown its pattern is dropped and the next name follows.
            if (Progress::tutorial().isRaceShown) continue;
            patternIsLooped = true;
        } else if (IsBossPattern(*name)) {
            // Boss stages already passed are left out, their length still counted in the distance.
            if (bossesSkipped < Progress::game().bossLevel) {
                if (const GameNode::PatternNode* boss = FindPattern(*name)) skippedBossesDistance += boss->EndX();
                name = PopFront(levelNode.patternNames);
            }
            ++bossesSkipped;
            if (!name) return std::nullopt;
        }
        currentPattern = std::move(*name);
        return currentPattern;
    }
}

std::optional<std::string_view> LevelGenerator::NextEndlessName() {
    std::vector<std::string>& pool = endlessLevelNode.patternNames;
    if (pool.empty()) return std::nullopt;
    // The first name goes to the end; rotating moves the names instead of copying one.
    std::rotate(pool.begin(), pool.begin() + 1, pool.end());
    currentPattern = pool.back();
    return currentPattern;
}

void LevelGenerator::AddPatternToLevel(std::string_view name) {
    const GameNode::PatternNode* source = FindPattern(name);
    if (!source) {
        engine::Log::Error("Error! Not found pattern {}", name);
        return;
    }
    // The library pattern stays as it is; its records go to the spawners with this offset.
    const engine::Vec2 offset = lastPosition;
    GeneratedLevelPatterns placed;
    placed.name = source->name;
    if (source->grounds.empty()) {
        placed.minX = placed.maxX = lastPosition.x;
    } else {
        const GameNode::GroundNode& last = source->grounds.back();
        const engine::Vec2 lastStart = last.position + offset;
        placed.minX = source->grounds.front().position.x + offset.x;
        placed.maxX = lastStart.x + last.P3.x;
        lastPosition = lastStart + last.P3;
    }
    placed.isSkipped = patternIsLooped || IsBonusPattern(source->name) || IsTutorialPattern(source->name);

    // Endless enemies are read off the placed ground; they are made here, not taken from the pattern.
    if (levelType == GameScene::TripEndless && enemies) {
        placedGrounds_.assign(source->grounds.begin(), source->grounds.end());
        for (GameNode::GroundNode& g : placedGrounds_) MoveNode(g, offset);
        engine::Random random = FreshRandom();
        PlaceEndlessEnemies(endlessAis, placedGrounds_, bossesNames, kEndlessStartX, random, endlessEnemies_);
    }

    Hand(ground, source->grounds, offset);
    Hand(decor, source->decors, offset);
    Hand(collectible, source->collectibles, offset);
    Hand(simpleObjects, source->objects, offset);
    Hand(triggers, source->triggers, offset);
    Hand(extraObjectsGenerator, source->extraObjects, offset);
    levelPatterns.push_back(placed);
    if (!enemies) return;
    if (levelType == GameScene::TripEndless)
        enemies->AddCopies(endlessEnemies_);
    else if (!patternIsLooped)
        enemies->AddPlaced(source->enemies, offset);
}

void LevelGenerator::Update() {
    engine::GameObject* cameraObject = transformCamera.Get();
    engine::Camera* camera = followCamera.Get();
    if (!cameraObject || !camera) return;
    const float viewRight = cameraObject->transform().position().x + camera->aspect() * camera->orthographicSize;
    if (lastPosition.x - viewRight >= kAddAheadDistance) return;
    if (std::optional<std::string_view> next = NextPatternName()) AddPatternToLevel(*next);
}

void LevelGenerator::SetLoopPattern(bool loop) {
    LevelGenerator* generator = instance();
    if (!generator) return;
    generator->patternIsLooped = loop;
    if (loop)
        OnDistancePaused.Raise();
    else
        OnDistanceResumed.Raise();
}

float LevelGenerator::RaceDistance(float realPosition) const {
    float distance = realPosition;
    for (const GeneratedLevelPatterns& p : levelPatterns) {
        if (!p.isSkipped) continue;
        if (realPosition > p.minX && realPosition < p.maxX)
            distance -= realPosition - p.minX;
        else if (realPosition >= p.maxX)
            distance -= p.ds();
    }
    return distance + skippedBossesDistance;
}

float LevelGenerator::DistanceWithoutBonusAndLoop(float realPosition) {
    const LevelGenerator* generator = instance();
    return generator ? generator->RaceDistance(realPosition) : realPosition;
}
