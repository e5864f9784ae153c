// The track's decoration and the houses follow the race location: the patterns name the desert
// set and the plain building pieces, and a location draws its own sets of the same pieces in
// their places.
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/engine_fixture.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "level/game_node_sprite.h"
#include "level/parallax_locations.h"
#include "level/pattern_library.h"
#include "level/sprite_setup.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

class LocationDecorTest : public EngineTest {
protected:
    ~LocationDecorTest() override { SetRaceLocation(1); }

    // The collection a pattern sprite of `collection` is drawn from in the given location.
    std::string DrawnFrom(int location, const char* collection, int id) {
        SetRaceLocation(location);
        GameNode::Sprite sprite;
        sprite.collection = collection;
        sprite.id = id;
        auto* renderer = engine::GameObject::Create("Decor")->AddComponent<engine::SpriteRenderer>();
        SpriteCollectionCache cache;
        cache.Apply(sprite, *renderer);
        EXPECT_NE(renderer->sprite(), nullptr) << location << " " << collection << ":" << id;
        std::string name = renderer->collection() ? renderer->collection()->name() : std::string();
        engine::Destroy(&renderer->gameObject());
        return name;
    }
};

TEST_F(LocationDecorTest, TheStandInSetsAreDrawnFromTheLocationsOwnSets) {
    std::set<std::string> decorSets, houseSets;
    for (int location = 1; location <= kLocationCount; ++location) {
        const std::string decor = DrawnFrom(location, "Decor_Desert", 4);
        EXPECT_EQ(decor, LookOf(location).decorCollection) << location;
        decorSets.insert(decor);
        const std::string house = DrawnFrom(location, "Decor_House", 0);
        EXPECT_EQ(house, LookOf(location).houseCollection) << location;
        houseSets.insert(house);
        // Other collections are never swapped.
        EXPECT_EQ(DrawnFrom(location, "Items", 0), "Items") << location;
    }
    EXPECT_EQ(decorSets.size(), static_cast<std::size_t>(kLocationCount)) << "a decoration set per location";
    EXPECT_EQ(DrawnFrom(4, "Decor_House", 0), "Decor_House_Night");
    EXPECT_EQ(DrawnFrom(1, "Decor_Desert", 0), "Decor_Desert");
    EXPECT_EQ(DrawnFrom(1, "Decor_House", 0), "Decor_House");
    EXPECT_EQ(DrawnFrom(0, "Decor_Desert", 0), "Decor_Desert") << "outside 1..5 the desert";
}

// The patterns place the pieces by index against the stand-in drawings: each location's piece
// keeps the index's size and pivot closely enough that it stands where the stand-in stood.
TEST_F(LocationDecorTest, EverySetHasThePiecesOfItsStandInAtTheirSizes) {
    for (const std::string_view standIn : {kDesertDecor, kHousePieces}) {
        const engine::SpriteCollection* plain = engine::Engine::Get().render().spriteCollections().Find(standIn);
        ASSERT_NE(plain, nullptr) << standIn;
        for (int location = 1; location <= kLocationCount; ++location) {
            SetRaceLocation(location);
            const engine::SpriteCollection* set = engine::Engine::Get().render().spriteCollections().Find(RaceCollection(standIn));
            ASSERT_NE(set, nullptr) << location << " " << standIn;
            ASSERT_EQ(set->count(), plain->count()) << set->name();
            for (int id = 0; id < static_cast<int>(plain->count()); ++id) {
                const engine::Sprite& was = *plain->Get(id);
                const engine::Sprite& is = *set->Get(id);
                const std::string where = set->name() + " " + is.name;
                EXPECT_NEAR(is.size.x, was.size.x, 0.35f * was.size.x) << where;
                EXPECT_NEAR(is.size.y, was.size.y, 0.35f * was.size.y) << where;
                EXPECT_FLOAT_EQ(is.pivot.x, was.pivot.x) << where;
                EXPECT_FLOAT_EQ(is.pivot.y, was.pivot.y) << where;
            }
        }
    }
}

// A frame missing from a set draws nothing, silently: every sprite of the shipped patterns, the
// houses' building pieces among them, must be in the collection each location draws it from.
TEST_F(LocationDecorTest, EveryShippedPatternSpriteIsDrawnInEveryLocation) {
    const PatternLibrary library = PatternLibrary::Read(engine::Assets());
    ASSERT_FALSE(library.patterns.empty());
    std::vector<std::pair<std::string, const GameNode::Sprite*>> sprites;
    for (const GameNode::PatternNode& p : library.patterns) {
        for (const GameNode::DecorNode& d : p.decors) sprites.emplace_back(p.name, d.sprite.get());
        for (const GameNode::ObjectNode& o : p.objects)
            for (const GameNode::DecorNode& d : o.decors) sprites.emplace_back(p.name, d.sprite.get());
        for (const GameNode::CollectibleNode& c : p.collectibles) sprites.emplace_back(p.name, c.sprite.get());
    }
    std::set<std::string> buildings;
    for (int location = 1; location <= kLocationCount; ++location) {
        SetRaceLocation(location);
        for (const auto& [pattern, sprite] : sprites) {
            if (!sprite->collection) continue;
            const std::string name(RaceCollection(*sprite->collection));
            const engine::SpriteCollection* set = engine::Engine::Get().render().spriteCollections().Find(name);
            ASSERT_NE(set, nullptr) << pattern << " " << name;
            EXPECT_NE(set->Get(sprite->id), nullptr) << pattern << " " << name << ":" << sprite->id;
            if (name == "Decor_House") buildings.insert(pattern);
        }
    }
    for (const char* house : {"Pattern_Pat_house_01", "Pattern_Pat_house_06"}) EXPECT_TRUE(buildings.count(house)) << house;
}

}  // namespace
