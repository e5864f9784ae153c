// The node spawners on a camera at x = 0 with a half-width of 10: when records come to life,
// when objects go back to their free stacks, and when a stack has to grow.
#include "engine/engine_fixture.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/terrain/hill_segment.h"
#include "level/collectible_generator.h"
#include "level/decor_generator.h"
#include "level/enemy_generator.h"
#include "level/enemy_holder_interface.h"
#include "level/extra_objects_generator.h"
#include "level/ground_generator.h"
#include "level/node_spawner_factory.h"
#include "level/object_generator.h"
#include "level/race_events.h"
#include "level/spawned_behaviours.h"
#include "level/spawner_templates.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives spawners made by the factory through whole frames and inspects their public lists.
// Records handed to a spawner wait in its queue until the right limit (camera x + half-width +
// distance) reaches them, then become live objects in activeNodes. For the recycled kinds, objects
// that pass the left limit (camera x - half-width - distance) or are switched off go back to a
// free stack. The fixture's camera and factory are shared by the helpers, and a test moves the
// camera to shift both limits at once.
class NodeSpawnerTest : public EngineTest {
protected:
    // The limits quoted in the tests follow from these numbers: 1000 / 500 is an aspect of 2, and
    // 2 * 5 a half-width of 10. Changing the screen or the camera size moves every one of them.
    // The templates are registered here because the setups refer to them by name.
    NodeSpawnerTest() {
        engine().application().screenWidth = 1000;
        engine().application().screenHeight = 500;
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;  // half-width 10 at an aspect of 2
        RegisterSpawnerTemplates();
    }

    // distance is the margin beyond the screen's edge on both sides, and stackLength the number of
    // objects to have ready. A null instance leaves the template list empty, as the enemy tests
    // want: their objects come from a holder.
    SpawnerSetup MakeSetup(const char* name, const char* instance, float distance, int stackLength) {
        SpawnerSetup s;
        s.parent = engine::GameObject::Create(name);
        s.camera = camera;
        if (instance) s.templates = {instance};
        s.distance = distance;
        s.stackLength = stackLength;
        return s;
    }

    // Handed over in one frame, queued at its end, spawned in the next.
    template <typename Node>
    void Hand(INodeSpawner<Node>* spawner, std::vector<Node> nodes) {
        // One frame would only get the records into the queue; the second is the one that can
        // spawn them.
        spawner->AddObjects(std::move(nodes));
        Frames(2);
    }

    // Only x matters to the limits, so the record is kept to a position and a collection to draw
    // from.
    static GameNode::DecorNode Decor(float x) {
        GameNode::DecorNode d;
        d.position = {x, 0};
        d.sprite->collection = "Decor_Desert";
        return d;
    }
    // The circle shape is what gives the spawned coin the shapes.circle whose enabled state the
    // tests check.
    static GameNode::CollectibleNode Coin(float x) {
        GameNode::CollectibleNode c;
        c.position = {x, 0};
        c.collectibleType = CollectibleItemType::Coins;
        c.amount = 1;
        c.sprite->collection = "Items";
        c.collider->colliderType = std::string(GameNode::Collider::kCircleShape);
        *c.collider->vertices = {{0, 0}, {0.5f, 0}};
        return c;
    }
    // A flat segment with its points at the thirds of its length. They are offsets from position,
    // so the segment ends at x + length: Segment(-140, 35) ends at -105.
    static GameNode::GroundNode Segment(float x, float length) {
        GameNode::GroundNode g;
        g.position = {x, 0};
        g.P1 = {length / 3, 0};
        g.P2 = {2 * length / 3, 0};
        g.P3 = {length, 0};
        return g;
    }

    NodeSpawnerFactory factory;
    engine::Camera* camera = nullptr;
};

TEST_F(NodeSpawnerTest, RecordsComeToLifeAtTheirKindsLimits) {
    struct Case {
        const char* what;
        float x;
        bool spawns;
    };
    // Decoration: right limit 0 + 10 + 40 = 50, spawned while below it.
    for (const Case& c : {Case{"decor at 49.9", 49.9f, true}, Case{"decor at 50", 50, false}}) {
        // Each case gets a spawner of its own, so the counts below start from nothing. The cast
        // reaches the lists that the factory's interface type does not offer.
        auto* decor = static_cast<DecorGenerator*>(factory.CreateDecor(MakeSetup("_decor", "Object_Decor", 40, 2)));
        Hand<GameNode::DecorNode>(decor, {Decor(c.x)});
        EXPECT_EQ(decor->activeNodes.size(), c.spawns ? 1u : 0u) << c.what;
        // rStack holds the records still waiting: the one at 50 is kept there for later, not
        // dropped.
        EXPECT_EQ(decor->rStack.size(), c.spawns ? 0u : 1u) << c.what;
    }
    // Ground: right limit 0 + 10 + 100 = 110, spawned at it too.
    auto* ground = static_cast<GroundGenerator*>(factory.CreateGround(MakeSetup("_ground", "Ground", 100, 2)));
    // 110 is exactly the limit. Decoration at its own limit of 50 waits, but ground is taken, so
    // the two comparisons must not be unified.
    Hand<GameNode::GroundNode>(ground, {Segment(110, 30)});
    ASSERT_EQ(ground->activeNodes.size(), 1u);
    EXPECT_TRUE(ground->activeNodes[0]->gameObject->activeSelf());
    EXPECT_EQ(ground->activeNodes[0]->node->P3, (engine::Vec2{30, 0}));
    // Segment() leaves depth alone, so this checks the value the ground has once it is spawned.
    EXPECT_EQ(ground->activeNodes[0]->node->depth, GroundGenerator::kDepth);
}

TEST_F(NodeSpawnerTest, ObjectsBehindTheLeftLimitOrDeactivatedReturnToTheirStacks) {
    auto* coins =
        static_cast<CollectibleGenerator*>(factory.CreateCollectible(MakeSetup("_coins", "Object_Collectible", 20, 3)));
    // -29.9 is just inside the left limit of -30, so all three are live at first and in the order
    // they were handed over.
    Hand<GameNode::CollectibleNode>(coins, {Coin(-29.9f), Coin(0), Coin(5)});
    ASSERT_EQ(coins->activeNodes.size(), 3u);
    EXPECT_TRUE(coins->activeNodes[1]->shapes.circle->enabled());

    // Left limit 0 - (10 + 20) = -30: a coin that has moved to -30.1 goes, one at -29.9 stays.
    coins->activeNodes[0]->gameObject->transform().SetPosition({-30.1f, 0, 0});
    coins->activeNodes[1]->gameObject->transform().SetPosition({-29.9f, 0, 0});
    // The driver picked this one up: it switched itself off.
    CollectibleGenerator::Collectible* taken = coins->activeNodes[2];
    taken->gameObject->SetActive(false);
    Frames(1);

    ASSERT_EQ(coins->activeNodes.size(), 1u);
    EXPECT_EQ(coins->activeNodes[0]->gameObject->transform().position().x, -29.9f);
    // Of the three objects one is still live, so two are free: the one that fell behind and the
    // one picked up.
    EXPECT_EQ(coins->stackNodes.size(), 2u);
    // Going back to the stack also switches the collider off, not just the object.
    EXPECT_FALSE(taken->shapes.circle->enabled());
    // Returned objects are kept for reuse, so the total does not drop.
    EXPECT_EQ(coins->liveObjectCount(), 3u);

    // Ground goes by its end, not its start.
    auto* ground = static_cast<GroundGenerator*>(factory.CreateGround(MakeSetup("_ground", "Ground", 100, 2)));
    Hand<GameNode::GroundNode>(ground, {Segment(-140, 35), Segment(-140, 25)});
    // Hand() ends with the frame that spawns; one more gives the left limit a chance to remove the
    // segment that ends at -115.
    Frames(1);
    EXPECT_EQ(ground->activeNodes.size(), 1u) << "ends at -105 and -115 against a left limit of -110";
}

TEST_F(NodeSpawnerTest, FortyOneCollectiblesInViewMakeOneNewObjectAndOneWarning) {
    auto* coins = static_cast<CollectibleGenerator*>(
        factory.CreateCollectible(MakeSetup("_coins", "Object_Collectible", 20, 40)));
    std::vector<GameNode::CollectibleNode> many;
    // The coins run from -10 to -10 + 0.5 * 40 = 10, all well within the limits of -30 and 30, so
    // none returns to the stack to serve another.
    for (int i = 0; i < 41; ++i) many.push_back(Coin(-10 + 0.5f * static_cast<float>(i)));
    Hand(coins, std::move(many));

    EXPECT_EQ(coins->activeNodes.size(), 41u);
    EXPECT_EQ(coins->liveObjectCount(), 41u);
    int warnings = 0;
    // The comparison adds 1 for each line with exactly this text, so a second warning would show
    // as 2.
    for (const auto& line : log_.lines) warnings += line.text == "No free collectibles in stack!!! Create new one";
    EXPECT_EQ(warnings, 1);
}

TEST_F(NodeSpawnerTest, ANewPatternWaitsUntilTheEarlierOneHasSpawned) {
    auto* decor = static_cast<DecorGenerator*>(factory.CreateDecor(MakeSetup("_decor", "Object_Decor", 40, 4)));
    // The right limit is 50: 10 spawns at once and 70 stays in the queue.
    Hand<GameNode::DecorNode>(decor, {Decor(10), Decor(70)});
    decor->AddObjects({Decor(20)});
    // 20 is within the limit, but records are taken from the front of the queue in order and 70
    // blocks it.
    Frames(3);
    EXPECT_EQ(decor->activeNodes.size(), 1u) << "x = 20 waits behind x = 70";
    // The right limit becomes 30 + 50 = 80, which frees 70 and then 20. The left one becomes -20,
    // so the object at 10 stays and the count is three.
    camera->transform().SetPosition({30, 0, 0});
    Frames(3);
    ASSERT_EQ(decor->activeNodes.size(), 3u);
    EXPECT_EQ(decor->activeNodes[2]->gameObject->transform().position().x, 20);
}

// Offers the same single enemy whatever index is asked for. It creates the object but does not
// destroy it.
class OneEnemyHolder : public IEnemyHolder {
public:
    explicit OneEnemyHolder(const char* name) : enemy_(engine::GameObject::Create(name)) {}
    std::size_t enemyCount() const override { return 1; }
    engine::GameObject* enemy(std::size_t) const override { return enemy_; }
    bool isBoss(std::size_t) const override { return false; }

private:
    engine::GameObject* enemy_;
};

// A placed pattern is not copied: its library records are spawned where the pattern was put.
TEST_F(NodeSpawnerTest, PlacedLibraryRecordsSpawnAtTheirPatternsOffsetAndStayAsTheyAre) {
    GameNode::ObjectNode crate;
    crate.position = {2, 1};
    crate.rotation = 15;
    crate.decors = {Decor(0)};
    crate.decors[0].position = {3, 2};
    // The live object points back into this vector, so it has to stay put and outlive its use by
    // the spawner.
    const std::vector<GameNode::ObjectNode> library = {crate};
    auto* objects =
        static_cast<ObjectGenerator*>(factory.CreateObjects(MakeSetup("_objects", "Object_Dynamic", 40, 2)));
    objects->AddPlaced(library, {10, 5});
    Frames(2);

    ASSERT_EQ(objects->activeNodes.size(), 1u);
    const auto* live = objects->activeNodes[0];
    // The record's own position plus the pattern's offset: {2, 1} + {10, 5}.
    EXPECT_EQ(live->gameObject->transform().position().xy(), (engine::Vec2{12, 6}));
    EXPECT_FLOAT_EQ(live->gameObject->transform().rotation(), 15);
    ASSERT_EQ(live->decors.size(), 1u);
    // The decor's position is in the pattern's space, not the crate's: {3, 2} + {10, 5} = {13, 7},
    // with neither the crate's {2, 1} nor its 15 degrees applied.
    EXPECT_EQ(live->decors[0]->gameObject->transform().position().xy(), (engine::Vec2{13, 7}));
    // The address is compared, not the content: a copied record would fail here.
    EXPECT_EQ(live->node.record, &library[0]);
    EXPECT_EQ(library[0].position, (engine::Vec2{2, 1}));
    EXPECT_EQ(library[0].decors[0].position, (engine::Vec2{3, 2}));
}

// Endless enemies come in a list the generator refills for every pattern; the spawner keeps its
// own copies, and reuses their room once their objects have gone.
TEST_F(NodeSpawnerTest, CopiedRecordsKeepTheirPlaceWhenTheListIsReusedAndAfterTheirObjectsGo) {
    auto* decor = static_cast<DecorGenerator*>(factory.CreateDecor(MakeSetup("_decor", "Object_Decor", 40, 4)));
    std::vector<GameNode::DecorNode> list = {Decor(5)};
    decor->AddCopies(list);
    // Changed before any frame has run. If the spawner kept references to the list, both objects
    // would appear at 45.
    list[0].position = {45, 0};
    decor->AddCopies(list);
    Frames(2);
    ASSERT_EQ(decor->activeNodes.size(), 2u);
    EXPECT_FLOAT_EQ(decor->activeNodes[0]->gameObject->transform().position().x, 5);
    EXPECT_FLOAT_EQ(decor->activeNodes[1]->gameObject->transform().position().x, 45);

    // The left limit moves to 200 - 50 = 150, so the objects at 5 and 45 both go and their
    // records' room can be used again.
    camera->transform().SetPosition({200, 0, 0});
    Frames(1);
    ASSERT_TRUE(decor->activeNodes.empty());
    // Both lie below the new right limit of 250, so no further camera move is needed.
    list = {Decor(210), Decor(220)};
    decor->AddCopies(list);
    Frames(2);
    ASSERT_EQ(decor->activeNodes.size(), 2u);
    EXPECT_FLOAT_EQ(decor->activeNodes[0]->gameObject->transform().position().x, 210);
    EXPECT_FLOAT_EQ(decor->activeNodes[1]->gameObject->transform().position().x, 220);
}

TEST_F(NodeSpawnerTest, AnEnemyWhoseStackIsEmptyIsCopied) {
    OneEnemyHolder holder("Dcr_Enemy_01");
    auto* enemies = static_cast<EnemyGenerator*>(factory.CreateEnemies(MakeSetup("_enemies", nullptr, 50, 0), &holder));
    // Two records share a name for which the holder has one object, so one object cannot serve
    // both; the stranger has a name the holder does not know.
    GameNode::EnemyNode a, b, stranger;
    a.name = b.name = "Dcr_Enemy_01";
    stranger.name = "Dcr_Nobody";
    a.position = {5, 0};
    b.position = {60, 0};  // at the right limit 0 + 10 + 50
    stranger.position = {60, 0};
    Hand<GameNode::EnemyNode>(enemies, {a, b, stranger});

    // b at exactly 60 is spawned, so the enemies' right limit is inclusive. The stranger at the
    // same x yields no object and does not stop the others.
    ASSERT_EQ(enemies->activeNodes.size(), 2u);
    // The copy keeps the plain name, the same one its free stack is filed under.
    EXPECT_EQ(enemies->activeNodes[1]->gameObject->name(), "Dcr_Enemy_01");
    EXPECT_NE(enemies->activeNodes[0]->gameObject, enemies->activeNodes[1]->gameObject);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "No free enemy \"Dcr_Enemy_01\" in stack!!! Create new one"));

    enemies->activeNodes[0]->gameObject->SetActive(false);
    Frames(1);
    // The switched-off enemy is back under its name, ready for the next record.
    EXPECT_EQ(enemies->enemiesDict["Dcr_Enemy_01"].size(), 1u);
}

// Stands in for a real enemy and records what the spawner tells it. The second multiplier is
// ignored.
class CountingEnemy : public engine::Component, public ISpawnedEnemy {
public:
    void SetMultipliers(float health, float) override { healthMultiplier = health; }
    void Death() override { ++deaths; }
    void SetTarget(engine::GameObject* t) override { target = t; }
    float healthMultiplier = 0;
    int deaths = 0;
    engine::GameObject* target = nullptr;
};

// A race with nothing behind it: the test sets the driver and raises the revive itself.
class FakeRace : public IRaceEvents {
public:
    engine::Event<>& ReviveEvent() override { return revive; }
    engine::GameObject* Driver() const override { return driver; }
    engine::Event<> revive;
    engine::GameObject* driver = nullptr;
};

TEST_F(NodeSpawnerTest, TheReviveKillsEveryEnemyAndTheDriverIsTheirTarget) {
    OneEnemyHolder holder("Dcr_Enemy_01");
    holder.enemy(0)->AddComponent<CountingEnemy>();
    // Registered under the enemy's name with the counting component, so that an enemy built from
    // the template can be observed like the holder's own.
    engine().templates().Register("Dcr_Enemy_01", [] {
        auto* o = engine::GameObject::Create("Dcr_Enemy_01");
        o->AddComponent<CountingEnemy>();
        return o;
    });
    FakeRace race;
    race.driver = engine::GameObject::Create("Zor");
    // Set before CreateEnemies(), so that the spawner can be given the race when it is made.
    factory.race = &race;
    IEnemySpawner* spawner = factory.CreateEnemies(MakeSetup("_enemies", nullptr, 50, 0), &holder);
    // Wired while no record has been handed over yet; enemies that come to life afterwards must
    // still hear the revive.
    spawner->EnemyesEvents(holder);
    GameNode::EnemyNode a, b;
    a.name = b.name = "Dcr_Enemy_01";
    a.position = {5, 0};
    b.position = {6, 0};
    b.healthMultipl = 2.5f;
    Hand<GameNode::EnemyNode>(spawner, {a, b});

    auto* enemies = static_cast<EnemyGenerator*>(spawner);
    ASSERT_EQ(enemies->activeNodes.size(), 2u);
    // The components are gathered before the event, so the checks do not depend on what a death
    // does to activeNodes.
    std::vector<CountingEnemy*> both;
    for (auto* e : enemies->activeNodes) both.push_back(e->gameObject->GetComponent<CountingEnemy>());
    EXPECT_EQ(both[1]->healthMultiplier, 2.5f);
    race.revive.Raise();
    for (CountingEnemy* e : both) {
        // Exactly one death: an enemy left unwired would have 0, one wired twice 2.
        EXPECT_EQ(e->deaths, 1) << "the copy made after the wiring dies too";
        EXPECT_EQ(e->target, race.driver);
    }
}

TEST_F(NodeSpawnerTest, ExtraObjectsAreCopiesOfTheirNamedTemplatesAndStay) {
    engine().templates().Register("Dcr_Bonus_Candy", [] { return engine::GameObject::Create("Dcr_Bonus_Candy"); });
    auto* extras =
        static_cast<ExtraObjectsGenerator*>(factory.CreateExtraObjects(MakeSetup("_extras", "Dcr_Bonus_Candy", 20, 0)));
    // The common Init() only logs an error for this kind; the spawner goes on working with the
    // setup it got from the factory.
    extras->Init(nullptr, {}, nullptr, 0, 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Don't use this initialization. Use InitCustom()"));
    GameNode::ExtraObjectNode candy, stranger;
    candy.name = "Dcr_Bonus_Candy";
    candy.position = {5, 1};
    stranger.name = "Dcr_Nothing";
    Hand<GameNode::ExtraObjectNode>(extras, {candy, stranger});

    ASSERT_EQ(extras->activeNodes.size(), 1u);
    engine::GameObject* copy = extras->activeNodes[0]->gameObject;
    // allInstances[0] is the original kept for copying, so the placed object has to be another
    // one.
    EXPECT_NE(copy, extras->allInstances[0]);
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{5, 1, 0}));
    // The left limit would now be 500 - (10 + 20) = 470, far past the candy at 5; extra objects
    // are not taken back by it.
    camera->transform().SetPosition({500, 0, 0});
    Frames(1);
    EXPECT_EQ(extras->activeNodes.size(), 1u);
    EXPECT_TRUE(copy->activeSelf());
}

}  // namespace
