#include "level/level_generator.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/xml/xml.h"
#include "level/endless_enemies.h"
#include "level/enemy_holder_interface.h"
#include "level/pattern_names.h"
#include "progress/progress.h"

#include <utility>

namespace {

// A new pattern is placed once the track ends closer than this to the view's right edge.
constexpr float kAddAheadDistance = 100;

engine::Ref<LevelGenerator> s_instance;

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
void Hand(INodeSpawner<Node>* spawner, std::vector<Node>& nodes) {
    if (spawner) spawner->AddObjects(std::move(nodes));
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

LevelGenerator* LevelGenerator::instance() { return s_instance.Get(); }

void LevelGenerator::Start() {
    // Nothing is placed before the level is built; a build that came first stays enabled.
    if (!built_) SetEnabled(false);
}

void LevelGenerator::OnEnable() { s_instance = this; }

void LevelGenerator::OnDisable() {
    if (s_instance == this) s_instance.Reset();
}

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

float LevelGenerator::BuildLevel(GameScene type) {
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

std::optional<std::string> LevelGenerator::ChooseBonusPattern() const {
    std::vector<const std::string*> bonus;
    for (const GameNode::PatternNode& p : allPatterns)
        if (IsBonusPattern(p.name)) bonus.push_back(&p.name);
    if (bonus.empty()) return std::nullopt;
    engine::Random random = FreshRandom();
    return *bonus[random.Range(0, static_cast<int>(bonus.size()))];
}

std::optional<std::string> LevelGenerator::NextPatternName() {
    return levelType == GameScene::TripEndless ? NextEndlessName() : NextCampaignName();
}

std::optional<std::string> LevelGenerator::NextCampaignName() {
    std::optional<std::string> result;
    while (!result) {
        if (!bonusPatternUsed && !patternIsLooped) {
            const int best = Progress::statistics().distanceMaxReached;
            if (lastPosition.x > static_cast<float>(best) && best > 500) {
                result = ChooseBonusPattern();
                if (result) {
                    bonusPatternUsed = true;
                    break;
                }
            }
        }
        if (patternIsLooped) {
            result = currentPattern;
            break;
        }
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
        result = std::move(name);
    }
    currentPattern = *result;
    return result;
}

std::optional<std::string> LevelGenerator::NextEndlessName() {
    std::optional<std::string> name = PopFront(endlessLevelNode.patternNames);
    if (!name) return std::nullopt;
    endlessLevelNode.patternNames.push_back(*name);
    currentPattern = *name;
    return name;
}

void LevelGenerator::AddPatternToLevel(std::string_view name) {
    const GameNode::PatternNode* source = FindPattern(name);
    if (!source) {
        engine::Log::Error("Error! Not found pattern {}", name);
        return;
    }
    GameNode::PatternNode clone = source->Clone();
    clone.MoveBy(lastPosition);
    if (!clone.grounds.empty()) lastPosition = clone.ExitPoint();

    GeneratedLevelPatterns placed;
    placed.name = clone.name;
    placed.minX = clone.grounds.empty() ? lastPosition.x : clone.grounds.front().startX();
    placed.maxX = clone.grounds.empty() ? lastPosition.x : clone.grounds.back().endX();
    placed.isSkipped = patternIsLooped || IsBonusPattern(clone.name) || IsTutorialPattern(clone.name);

    // Endless enemies are read off the ground before it goes to its spawner.
    std::vector<GameNode::EnemyNode> patternEnemies;
    if (levelType == GameScene::TripEndless) {
        if (enemies) {
            engine::Random random = FreshRandom();
            patternEnemies = PlaceEndlessEnemies(endlessAis, clone.grounds, bossesNames, kEndlessStartX, random);
        }
    } else if (!patternIsLooped) {
        patternEnemies = std::move(clone.enemies);
    }

    Hand(ground, clone.grounds);
    Hand(decor, clone.decors);
    Hand(collectible, clone.collectibles);
    Hand(simpleObjects, clone.objects);
    Hand(triggers, clone.triggers);
    Hand(extraObjectsGenerator, clone.extraObjects);
    levelPatterns.push_back(std::move(placed));
    Hand<GameNode::EnemyNode>(enemies, patternEnemies);
}

void LevelGenerator::Update() {
    engine::GameObject* cameraObject = transformCamera.Get();
    engine::Camera* camera = followCamera.Get();
    if (!cameraObject || !camera) return;
    const float viewRight = cameraObject->transform().position().x + camera->aspect() * camera->orthographicSize;
    if (lastPosition.x - viewRight >= kAddAheadDistance) return;
    if (std::optional<std::string> next = NextPatternName()) AddPatternToLevel(*next);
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
