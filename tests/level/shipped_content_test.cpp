// The shipped level content against the game: every name it uses resolves to a pattern or a
// registered template, every scrap thrown is defined, and the campaign is put together as the
// generator expects it.
#include "combat/enemy_templates.h"
#include "combat/object_actor.h"
#include "combat/pilots_script.h"
#include "combat/world_object_templates.h"
#include "engine/core/assets.h"
#include "engine/engine_fixture.h"
#include "engine/xml/xml.h"
#include "game/game_scenes.h"
#include "level/object_type.h"
#include "level/pattern_library.h"
#include "level/pattern_names.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace {

class ShippedContent : public EngineTest {
protected:
    ShippedContent() {
        RegisterGameScenes();
        library = PatternLibrary::Read(engine::Assets());
        const engine::Assets assets;
        EXPECT_TRUE(engine::xml::Deserialize(assets.LoadText(GameNode::EndlessAIs::kAssetName).value_or(""), rules));
        EXPECT_TRUE(
            engine::xml::Deserialize(assets.LoadText(GameNode::ScrapsDynamicSettings::kAssetName).value_or(""), scraps));
    }

    // The pattern's ground height at x, where a segment runs under it.
    static std::optional<float> GroundAt(const GameNode::PatternNode& p, float x) {
        for (const GameNode::GroundNode& g : p.grounds) {
            if (x < g.startX() || x > g.endX()) continue;
            float lo = 0, hi = 1;
            for (int i = 0; i < 40; ++i) {
                const float mid = (lo + hi) / 2;
                (g.position.x + g.CurvePoint(mid).x < x ? lo : hi) = mid;
            }
            return g.position.y + g.CurvePoint(lo).y;
        }
        return std::nullopt;
    }

    const GameNode::PatternNode* Pattern(const std::string& name) const {
        const auto it = std::find_if(library.patterns.begin(), library.patterns.end(),
                                     [&](const GameNode::PatternNode& p) { return p.name == name; });
        return it == library.patterns.end() ? nullptr : &*it;
    }

    // Every scrap name something in the game may throw.
    std::set<std::string> ScrapsThrown() {
        std::set<std::string> thrown;
        for (const GameNode::PatternNode& p : library.patterns)
            for (const GameNode::ObjectNode& o : p.objects) thrown.insert(o.scraps.begin(), o.scraps.end());
        std::vector<std::string> templates = EnemyTemplateNames();
        for (std::string_view name : WorldObjectTemplateNames()) templates.emplace_back(name);
        for (const std::string& name : templates) {
            engine::GameObject* o = engine().templates().Instantiate(name);
            std::vector<ObjectActor*> actors;
            o->GetComponentsInChildren(actors, true);
            for (const ObjectActor* a : actors) thrown.insert(a->scraps.begin(), a->scraps.end());
            std::vector<ObjectType*> markers;
            o->GetComponentsInChildren(markers, true);
            for (const ObjectType* m : markers) thrown.insert(m->scrapList.begin(), m->scrapList.end());
            std::vector<PilotsScript*> pilots;
            o->GetComponentsInChildren(pilots, true);
            for (PilotsScript* pilot : pilots)
                for (std::size_t i = 0; i < pilot->gameObject().childCount(); ++i) {
                    pilot->CharacterNum = std::stoi(pilot->gameObject().child(i)->name());
                    thrown.insert(pilot->ScrapName());
                }
            engine::Destroy(o);
        }
        return thrown;
    }

    PatternLibrary library;
    GameNode::EndlessAIs rules;
    GameNode::ScrapsDynamicSettings scraps;
};

TEST_F(ShippedContent, EveryNameResolvesToAPatternOrARegisteredTemplate) {
    const auto isPattern = [&](const std::string& name) { return Pattern(name) != nullptr; };
    const auto isTemplate = [&](const std::string& name) { return engine().templates().Has(name); };
    for (const auto* list : {&library.campaign, &library.endlessPool})
        for (const std::string& name : list->patternNames) EXPECT_TRUE(isPattern(name)) << name;
    for (const GameNode::PatternNode& p : library.patterns) {
        for (const GameNode::EnemyNode& e : p.enemies) EXPECT_TRUE(isTemplate(e.name)) << p.name << ": " << e.name;
        for (const GameNode::ExtraObjectNode& e : p.extraObjects)
            EXPECT_TRUE(isTemplate(e.name.value_or(""))) << p.name << ": " << e.name.value_or("(none)");
    }
    ASSERT_FALSE(rules.settings.empty());
    for (const GameNode::EndlessAISettings& s : rules.settings) EXPECT_TRUE(isTemplate(s.AIName)) << s.AIName;

    std::set<std::string> defined;
    for (const GameNode::ScrapDynamic& s : scraps.list)
        EXPECT_TRUE(defined.insert(s.name.value_or("")).second) << "twice: " << s.name.value_or("(none)");
    const std::set<std::string> thrown = ScrapsThrown();
    EXPECT_GE(thrown.size(), 4u);
    for (const std::string& name : thrown) EXPECT_TRUE(defined.count(name)) << "scrap without a definition: " << name;
}

TEST_F(ShippedContent, TheCampaignOpensTeachesFightsTheBossFourTimesAndEndsWithIt) {
    const std::vector<std::string>& order = library.campaign.patternNames;
    ASSERT_GE(order.size(), 40u);
    // The first name is placed without the generator's checks, so the tutorial comes second.
    EXPECT_FALSE(IsTutorialPattern(order[0]));
    EXPECT_TRUE(IsTutorialPattern(order[1]));
    EXPECT_EQ(std::count_if(order.begin(), order.end(), IsTutorialPattern), 1);
    // A bonus pattern comes in by the bonus rule only; listed, it would count in the finish.
    EXPECT_EQ(std::count_if(order.begin(), order.end(), IsBonusPattern), 0);
    EXPECT_TRUE(std::any_of(library.patterns.begin(), library.patterns.end(),
                            [](const GameNode::PatternNode& p) { return IsBonusPattern(p.name); }));

    std::vector<std::size_t> bosses;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (IsBossPattern(order[i])) bosses.push_back(i);
    ASSERT_EQ(bosses.size(), 4u);
    EXPECT_EQ(bosses.back(), order.size() - 1);
    // Each encounter further on than the one before.
    std::size_t before = 0, stretch = 0;
    for (std::size_t at : bosses) {
        EXPECT_GE(at - before, stretch) << "encounter at " << at;
        stretch = at - before;
        before = at;
    }
    const GameNode::PatternNode* arena = Pattern(order.back());
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(std::count_if(arena->enemies.begin(), arena->enemies.end(),
                            [](const GameNode::EnemyNode& e) { return e.name == BossTemplateNames().front(); }),
              1);

    for (const auto* list : {&library.campaign, &library.endlessPool}) {
        const GameNode::PatternNode* opening = Pattern(list->patternNames.front());
        ASSERT_NE(opening, nullptr);
        EXPECT_TRUE(std::any_of(opening->triggers.begin(), opening->triggers.end(),
                                [](const GameNode::TriggerNode& t) { return t.method == "CarSpawn"; }))
            << "the opening sets the car down";
    }
    EXPECT_GE(library.endlessPool.patternNames.size(), 20u);
}

// The car waits at the door while the driver runs through; the far door's spawn zone must come
// to life only after he left it, or it would carry the car off before he got out.
TEST_F(ShippedContent, EveryHouseLetsTheDriverOutAndTheCarMeetsHimAtTheFarDoor) {
    constexpr float kSpawnReach = 70;
    int houses = 0;
    for (const std::string& name : library.campaign.patternNames) {
        const GameNode::PatternNode* p = Pattern(name);
        ASSERT_NE(p, nullptr);
        const auto out = std::find_if(p->triggers.begin(), p->triggers.end(),
                                      [](const GameNode::TriggerNode& t) { return t.tag == "CarOut"; });
        if (out == p->triggers.end()) continue;
        ++houses;
        const auto in = std::find_if(out, p->triggers.end(), [](const GameNode::TriggerNode& t) {
            return t.method == "CarSpawn" || t.tag == "CarIn";
        });
        ASSERT_NE(in, p->triggers.end()) << name << " has no way back into the car";
        EXPECT_GE(in->position.x - out->position.x, kSpawnReach) << name;
    }
    EXPECT_GE(houses, 4);
}

TEST_F(ShippedContent, EveryEnemyMaterialAndPickUpKindAppears) {
    std::set<std::string> enemies;
    std::set<Audio::Action> materials;
    std::set<CollectibleItemType> kinds;
    for (const GameNode::PatternNode& p : library.patterns) {
        for (const GameNode::EnemyNode& e : p.enemies) enemies.insert(e.name);
        for (const GameNode::ObjectNode& o : p.objects) materials.insert(o.destroySound);
        for (const GameNode::CollectibleNode& c : p.collectibles) kinds.insert(c.collectibleType);
    }
    for (const std::string& name : EnemyTemplateNames()) EXPECT_TRUE(enemies.count(name)) << name;
    using A = Audio::Action;
    for (A sound : {A::OnDestroyWood, A::OnDestroyMetal, A::OnDestroyGlass, A::OnDestroyGarbage})
        EXPECT_TRUE(materials.count(sound)) << static_cast<int>(sound);
    // Fluffy locks the wheels for good: only the dying boss drops it, to stop the car at the end.
    EXPECT_FALSE(kinds.count(CollectibleItemType::Flaffy));
    for (const auto& [kind, name] : kCollectibleItemTypeNames)
        EXPECT_TRUE(kind == CollectibleItemType::Flaffy || kinds.count(kind)) << name;
}

// A box grown without being raised sinks into the road and is thrown out of it on spawn; one
// left hanging drops. The bottom edge of every obstacle meets the ground under it (on a slope
// it crosses it) or the top of the obstacle it is stacked on; a kinematic one never moves, so
// it stands on level ground with nothing under it: a gap there catapults the car.
TEST_F(ShippedContent, EveryObstacleStandsOnTheGroundOrOnAnother) {
    constexpr float kSlack = 0.05f;
    int obstacles = 0;
    for (const GameNode::PatternNode& p : library.patterns) {
        struct Box {
            float left, right, bottom, top;
        };
        std::vector<Box> boxes;
        std::vector<const GameNode::ObjectNode*> nodes;
        for (const GameNode::ObjectNode& o : p.objects) {
            // Gap walls reach down into the ground on purpose.
            if (o.layer == "Default" || !o.collider->Is(GameNode::Collider::kBoxShape)) continue;
            const engine::Vec2 centre = o.position + (*o.collider->vertices)[0].ToVec2();
            const engine::Vec2 size = (*o.collider->vertices)[1].ToVec2();
            boxes.push_back({centre.x - size.x / 2, centre.x + size.x / 2, centre.y - size.y / 2, centre.y + size.y / 2});
            nodes.push_back(&o);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            ++obstacles;
            const Box& b = boxes[i];
            float low = INFINITY, high = -INFINITY;
            for (float x = b.left; x <= b.right + 1e-4f; x += (b.right - b.left) / 20) {
                const std::optional<float> g = GroundAt(p, x);
                ASSERT_TRUE(g) << p.name << ": obstacle over a gap at " << nodes[i]->position.x;
                low = std::min(low, *g);
                high = std::max(high, *g);
            }
            const bool onGround = b.bottom >= low - kSlack && b.bottom <= high + kSlack;
            const bool stacked = std::any_of(boxes.begin(), boxes.end(), [&](const Box& under) {
                return &under != &b && under.right > b.left && under.left < b.right &&
                       std::abs(under.top - b.bottom) <= kSlack;
            });
            EXPECT_TRUE(onGround || stacked) << p.name << ": obstacle at " << nodes[i]->position.x << ","
                                             << nodes[i]->position.y << " has its bottom at " << b.bottom
                                             << ", the ground under it " << low << " to " << high;
            if (nodes[i]->isKinematic) {
                EXPECT_NEAR(low, high, 1e-3f) << p.name << ": kinematic obstacle on a slope at " << nodes[i]->position.x;
                EXPECT_NEAR(b.bottom, high, 1e-3f) << p.name << ": kinematic obstacle at " << nodes[i]->position.x;
            }
        }
    }
    EXPECT_GE(obstacles, 40);
}

}  // namespace
