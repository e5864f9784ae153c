#include "combat/object_actor.h"
#include "engine/engine_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/terrain/hill_segment.h"
#include "engine/xml/xml.h"
#include "level/authoring/authored_pattern.h"
#include "level/authoring/pattern_export.h"
#include "level/authoring/pattern_manager.h"
#include "level/authoring/pattern_scene_builder.h"
#include "level/authoring/pattern_sources.h"
#include "level/object_type.h"
#include "level/pattern_library.h"
#include "level/spawner_templates.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The widest gap a jumping car clears.
constexpr float kJumpableGap = 6;

class PatternAuthoring : public EngineTest {
protected:
    PatternAuthoring() {
        RegisterSpawnerTemplates();
        folder_ = fs::temp_directory_path() / ("pattern_authoring_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    ~PatternAuthoring() override { fs::remove_all(folder_); }

    // A pattern object at (1000, 0) with the given children built in one scope.
    template <typename Fill>
    AuthoredPattern* Pattern(const char* name, Fill fill) {
        engine().BeginBuild();
        auto* root = engine::GameObject::Create(name);
        root->transform().SetPosition({1000, 0, 0});
        auto* pattern = root->AddComponent<AuthoredPattern>();
        fill(*root, *pattern);
        engine().EndBuild();
        return pattern;
    }

    static engine::GameObject* Child(engine::GameObject& root, const char* name, ObjectType::Type type, engine::Vec2 at) {
        auto* o = engine::GameObject::Create(name, &root);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<ObjectType>()->objectType = type;
        return o;
    }

    static void Segment(engine::GameObject& root, engine::Vec2 at, engine::Vec2 end) {
        auto* o = engine::GameObject::Create("Ground", &root);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        auto* s = o->AddComponent<engine::HillSegment>();
        s->P1 = end / 3;
        s->P2 = end * (2.0f / 3);
        s->P3 = end;
    }

    fs::path folder_;
};

TEST_F(PatternAuthoring, ExportMovesGroundToTheOriginAndReadsTheMarkedChildren) {
    AuthoredPattern* pattern = Pattern("Pattern_Test", [](engine::GameObject& root, AuthoredPattern&) {
        Segment(root, {300, 40}, {100, 0});  // authored out of order: sorted by x on export
        Segment(root, {120, 30}, {180, 10});
        auto* bare = Child(root, "Rock", ObjectType::Type::Object, {200, 35});
        bare->AddComponent<engine::BoxCollider2D>()->SetSize({2, 3});
        auto* crate = Child(root, "Crate", ObjectType::Type::Object, {150, 32});
        crate->AddComponent<ObjectActor>()->Health = 7;
        Child(root, "Car_0", ObjectType::Type::Car, {130, 31});
        Child(root, "Dcr_Enemy_01", ObjectType::Type::Enemy, {250, 36});
    });
    EXPECT_EQ(pattern->leftPosition(), engine::Vec2(1120, 30));
    EXPECT_EQ(pattern->rightPosition(), engine::Vec2(1400, 40));

    const auto node = ExportPattern(*pattern);
    ASSERT_TRUE(node);
    ASSERT_EQ(node->grounds.size(), 2u);
    EXPECT_EQ(node->grounds[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(node->grounds[1].position, engine::Vec2(180, 10));
    ASSERT_EQ(node->objects.size(), 2u);
    EXPECT_EQ(node->objects[0].templateName, "Crate");
    EXPECT_EQ(node->objects[0].position, engine::Vec2(30, 2));
    EXPECT_FALSE(node->objects[0].immortal);
    EXPECT_EQ(node->objects[1].templateName, "Rock");
    EXPECT_TRUE(node->objects[1].immortal) << "no world-object behaviour";
    EXPECT_EQ(node->objects[1].collider->colliderType, "BoxShape");
    ASSERT_EQ(node->enemies.size(), 1u);
    EXPECT_EQ(node->enemies[0].position, engine::Vec2(130, 6));
    EXPECT_TRUE(node->decors.empty() && node->collectibles.empty() && node->triggers.empty() && node->extraObjects.empty())
        << "the car is left out";
}

TEST_F(PatternAuthoring, RandomAndGroundlessPatternsAsTheManagerSavesThem) {
    AuthoredPattern* random = Pattern("Pattern_Random", [](engine::GameObject&, AuthoredPattern& p) { p.isRandom = true; });
    AuthoredPattern* empty = Pattern("Pattern_Empty", [](engine::GameObject& root, AuthoredPattern&) {
        Child(root, "Dcr_Enemy_01", ObjectType::Type::Enemy, {5, 5});
    });
    EXPECT_FALSE(log_.Contains("Can't find left position of pattern: Pattern_Random"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't find left position of pattern: Pattern_Empty"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Can't find right position of pattern: Pattern_Empty"));

    PatternManager manager(folder_);
    EXPECT_TRUE(fs::exists(folder_ / "Level.xml")) << "an empty campaign order is written when there is none";
    EXPECT_EQ(manager.allPatterns.size(), 2u);

    EXPECT_EQ(manager.SavePattern(*random), "Pattern_Random");
    EXPECT_TRUE(log_.Contains("Random pattern Pattern_Random list is empty."));
    GameNode::PatternNode written;
    ASSERT_TRUE(engine::xml::Deserialize(*engine::ReadFile(folder_ / "Pattern_Random.xml"), written));
    EXPECT_TRUE(written.isRandom);
    EXPECT_TRUE(written.grounds.empty() && written.enemies.empty());

    EXPECT_FALSE(manager.SavePattern(*empty));
    EXPECT_FALSE(fs::exists(folder_ / "Pattern_Empty.xml"));
    for (const auto& entry : fs::directory_iterator(folder_)) EXPECT_NE(entry.path().extension(), ".part");
}

TEST_F(PatternAuthoring, BadSourcesFailWithTheFileAndTheReason) {
    std::string templatesError;
    const auto templates = ParseTemplates("object Box box=0,0,2,2\nenemy Dcr_Enemy_01\n", "templates.txt", templatesError);
    ASSERT_TRUE(templates) << templatesError;
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"ground 1,0 2,0 3,0\n", "must start with \"pattern NAME\""},
        {"pattern P\nground 1,0 2,0\n", "p.pattern:2: ground needs three control points"},
        {"pattern P\nobject Box 1,x\n", "p.pattern:2: bad position"},
        {"pattern P\nobject Box 1,1 healt=3\n", "unknown setting \"healt\""},
        {"pattern P\nobject Box 1,1 box=1,2\n", "bad value for box"},
        {"pattern P\ncollectible Coin 1,1\n    sprite Decor 0,0\n", "only sprites can be attached"},
        {"pattern P\nrandom A\nground 1,0 2,0 3,0\n", "a random pattern has no content"},
        {"pattern P\nground 1,0 2,0 3,0\nobject Crate 1,1\n", "p.pattern:3: unknown object template \"Crate\""},
        {"pattern P\nground 1,0 2,0 3,0\nenemy Dcr_Boss 1,1\n", "unknown enemy template \"Dcr_Boss\""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto source = ParsePatternSource(c.text, "p.pattern", error);
        if (source) {
            EXPECT_EQ(BuildAuthoredPattern(*source, *templates, "p.pattern", error), nullptr) << c.text;
            EXPECT_EQ(engine::Find("P"), nullptr) << "nothing is built for a bad source";
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// Every authored source exports to the records its pattern file holds, read back by the game's
// reader; every pattern is sorted by x and its ground runs on, but for gaps a jump clears.
TEST_F(PatternAuthoring, EveryAuthoredSourceExportsToItsPatternFile) {
    const fs::path assets = fs::path(DUSTRUN_SOURCE_DIR) / "assets" / "patterns";
    const PatternSources sources = PatternSources::Read(assets / "src");
    EXPECT_TRUE(sources.errors.empty()) << sources.errors.front();
    ASSERT_FALSE(sources.patterns.empty());
    for (const auto& [path, source] : sources.patterns) {
        SCOPED_TRACE(source.name);
        std::string error;
        AuthoredPattern* pattern = BuildAuthoredPattern(source, sources.templates, path.string(), error);
        ASSERT_NE(pattern, nullptr) << error;
        const auto exported = ExportPattern(*pattern);
        ASSERT_TRUE(exported);
        const auto stored = ReadPatternFile(assets / (source.name + ".xml"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(engine::xml::Serialize(*exported), engine::xml::Serialize(*stored));

        const auto sorted = [](const auto& nodes) {
            return std::is_sorted(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        };
        EXPECT_TRUE(sorted(stored->grounds) && sorted(stored->decors) && sorted(stored->objects) &&
                    sorted(stored->collectibles) && sorted(stored->enemies) && sorted(stored->triggers) &&
                    sorted(stored->extraObjects));
        EXPECT_EQ(stored->grounds.front().position, engine::Vec2(0, 0));
        for (std::size_t i = 1; i < stored->grounds.size(); ++i) {
            const auto& before = stored->grounds[i - 1];
            const engine::Vec2 gap = stored->grounds[i].position - (before.position + before.P3);
            if (std::hypot(gap.x, gap.y) < 1e-4f) continue;
            // Otherwise a gap to jump: forward, no wider than a jump clears, landing no higher.
            EXPECT_GT(gap.x, 0) << "segment " << i << " overlaps the one before";
            EXPECT_LE(gap.x, kJumpableGap) << "segment " << i;
            EXPECT_LE(gap.y, 1e-4f) << "segment " << i << " lands above the take-off";
        }
        engine::Destroy(&pattern->gameObject());
        Frames(1);
    }
    std::string error;
    const auto order = ParseLevelOrder(*engine::ReadFile(assets / "src" / "level.txt"), "level.txt", error);
    GameNode::LevelNode level;
    ASSERT_TRUE(engine::xml::Deserialize(*engine::ReadFile(assets / "Level.xml"), level));
    EXPECT_EQ(order, level.patternNames);

    GameNode::LevelNode endless;
    ASSERT_TRUE(engine::xml::Deserialize(*engine::ReadFile(assets / "LevelEndless.xml"), endless));
    EXPECT_EQ(sources.endlessOrder, endless.patternNames);
    EXPECT_EQ(engine::xml::Serialize(sources.endlessAIs), *engine::ReadFile(assets / "EndlessAIs.xml"));
}

}  // namespace
