// The five race locations as the templates build them: each a few layers of its own drawings, back
// to front from the sky, which rides with the camera, to the props nearest the track.
#include "engine/engine_fixture.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "engine/terrain/hill_segment.h"
#include "level/parallax_locations.h"
#include "level/parallax_system.h"
#include "level/parallax_templates.h"
#include "level/spawner_templates.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the locations from two sides: the object trees their templates build, and the pixels
// their sky pieces leave on an offscreen target. The fixture registers the parallax templates, so
// a test can instantiate a location by name, and the first test walks its layers and sprite
// renderers with Drawings(). The race location set by SetRaceLocation() outlives a test, so the
// ground test puts it back to 1. The pixel test adds a local offscreen platform to the engine and
// takes it out again at its end.
class LocationsTest : public EngineTest {
protected:
    LocationsTest() { RegisterParallaxTemplates(); }
};

// The drawings a strip shows, by collection and name; the plain filler block does not count.
std::set<std::string> Drawings(const engine::GameObject& strip, const std::string& where) {
    std::vector<engine::SpriteRenderer*> sprites;
    strip.GetComponentsInChildren(sprites, true);
    std::set<std::string> names;
    for (const engine::SpriteRenderer* s : sprites) {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would
        // not compile in a function that returns a set.
        EXPECT_NE(s->sprite(), nullptr) << where << ": " << s->gameObject().name() << " draws nothing";
        // Object names are collected, so a drawing used twice within one strip counts once; what
        // the caller catches is the same name in two layers.
        if (s->gameObject().name() != "z_fill") names.insert(s->gameObject().name());
    }
    return names;
}

TEST_F(LocationsTest, EachLocationHasThreeToFiveLayersOfItsOwnStrips) {
    std::set<std::string> everyLocation;
    for (int number = 1; number <= kLocationCount; ++number) {
        const std::string name = ParallaxSystem::kLocationPrefix + std::to_string(number);
        engine::GameObject* decor = engine().templates().Instantiate(name);
        ASSERT_NE(decor, nullptr) << name;
        const auto* info = decor->GetComponent<ParallaxInformation>();
        ASSERT_NE(info, nullptr) << name;
        const std::vector<DecorPart>& layers = info->LocationComponent;
        EXPECT_GE(layers.size(), 3u) << name;
        EXPECT_LE(layers.size(), 5u) << name;

        std::set<std::string> seen;
        // Starts at -1 so that the sky's speed of 0 passes the strict comparison; starting at 0
        // would fail the first layer.
        float previousSpeed = -1;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const std::string where = name + " layer " + std::to_string(i);
            ASSERT_NE(layers[i].Decor[0], nullptr) << where;
            ASSERT_TRUE(layers[i].makeStrip) << where;
            const std::set<std::string> drawings = Drawings(*layers[i].Decor[0], where);
            EXPECT_FALSE(drawings.empty()) << where;
            // The insert fails only for a name left by an earlier layer, as drawings itself holds
            // no duplicates.
            for (const std::string& d : drawings) EXPECT_TRUE(seen.insert(d).second) << where << " repeats " << d;
            // Nearer layers give back more of the camera's movement, so they seem closer.
            EXPECT_GT(layers[i].DecorSpeed.x, previousSpeed) << where;
            EXPECT_LT(layers[i].DecorSpeed.x, 1) << where;
            previousSpeed = layers[i].DecorSpeed.x;
        }
        // Only the sky keeps its place on the screen.
        EXPECT_EQ(layers.front().DecorSpeed.x, 0) << name;
        EXPECT_GT(layers.back().DecorSpeed.x, 0) << name;

        std::vector<engine::SpriteRenderer*> sprites;
        decor->GetComponentsInChildren(sprites, true);
        std::set<std::string> collections;
        // Gathered over the whole location, so two layers drawing from different collections leave
        // two names and fail the count below.
        for (const engine::SpriteRenderer* s : sprites)
            if (s->gameObject().name() != "z_fill" && s->collection()) collections.insert(s->collection()->name());
        // Fatal, because the next line dereferences begin(), which an empty set does not allow.
        ASSERT_EQ(collections.size(), 1u) << name << " draws from one collection of its own";
        // everyLocation lives across the loop, so the insert fails when an earlier location
        // already used this collection.
        EXPECT_TRUE(everyLocation.insert(*collections.begin()).second) << name << " shares its drawings";
        engine::Destroy(decor);
    }
}

TEST_F(LocationsTest, TheGroundIsBuiltInTheColoursOfTheRacesLocation) {
    // The fixture registers only the parallax templates; "Ground" comes with the spawner ones.
    RegisterSpawnerTemplates();
    for (int number : {1, 4, 0}) {
        // Set before the ground is instantiated, because its colours are compared as they stand
        // right after the template is built.
        SetRaceLocation(number);
        engine::GameObject* ground = engine().templates().Instantiate("Ground");
        ASSERT_NE(ground, nullptr);
        const auto* hill = ground->GetComponent<engine::HillSegment>();
        ASSERT_NE(hill, nullptr);
        // Outside 1..5 the desert, as for the background.
        const LocationLook& look = LookOf(number == 0 ? 1 : number);
        EXPECT_EQ(hill->look.bodyColor, look.groundBody) << number;
        EXPECT_EQ(hill->look.surfaceColor, look.groundSurface) << number;
        engine::Destroy(ground);
    }
    // If 1 and 4 shared a body colour, the loop's check of it could pass for a ground that ignores
    // the location.
    EXPECT_NE(LookOf(1).groundBody, LookOf(4).groundBody);
    SetRaceLocation(1);
}

// Each drawing is baked on its own patch of the atlas, its soft halo and clipped shapes included:
// the round sun or moon leaves its canvas corners empty, the filler block is flat white.
TEST_F(LocationsTest, SkyBodiesAndFillersAreBakedAsDrawn) {
    constexpr int kSide = 40;
    engine::OffscreenPlatform offscreen(engine(), kSide, kSide);
    engine().AddSystem(&offscreen);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    // The checks below take black for "nothing drawn", so the background must be exactly this
    // colour.
    camera->backgroundColor = engine::Color::Black();
    // Renders one sprite and returns the picture. Destroy comes before the pixels are read, but no
    // frame runs in between, so they still show the drawing; the last Frames(1) gives the object
    // time to go before the next call. viewSize is half the height of the view in world units.
    auto draw = [&](const char* collection, const std::string& sprite, float viewSize) {
        auto* renderer = engine::GameObject::Create("Drawing")->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(collection, std::string_view(sprite));
        EXPECT_NE(renderer->sprite(), nullptr) << collection << " " << sprite;
        camera->orthographicSize = viewSize;
        Frames(1);
        engine::Destroy(&renderer->gameObject());
        const engine::PixelImage pixels = offscreen.ReadPixels();
        Frames(1);
        return pixels;
    };
    for (int number = 1; number <= kLocationCount; ++number) {
        const LocationLayer& sky = LookOf(number).layers.front();
        const LocationPiece& body = sky.pieces.back();
        const engine::SpriteCollection* collection = engine::Engine::Get().render().spriteCollections().Find(sky.collection);
        ASSERT_NE(collection, nullptr) << sky.collection;
        const engine::Sprite* sprite = collection->Get(collection->IndexOf(body.sprite));
        ASSERT_NE(sprite, nullptr) << sky.collection;
        // Half the sprite's height as the orthographic size fits it to the target from top to
        // bottom: a sprite 4 units high gives a size of 2, so 10 pixels per unit on the 40 pixel
        // side.
        const engine::PixelImage round = draw(sky.collection, body.sprite, sprite->size.y / 2);
        // The corners are sampled one pixel in from the border, at 1 and 38.
        for (auto [x, y] : {std::pair{1, 1}, {kSide - 2, 1}, {1, kSide - 2}, {kSide - 2, kSide - 2}})
            EXPECT_EQ(round.At(x, y), engine::Color::Black()) << sky.collection << " corner " << x << "," << y;
        EXPECT_NE(round.At(kSide / 2, kSide / 2), engine::Color::Black()) << sky.collection;

        // Seen from well inside its edges.
        const engine::PixelImage flat = draw(sky.collection, "z_fill", 0.4f);
        // Counted instead of expected pixel by pixel, so a bad block gives one failure with a
        // number and not up to 1600 of them.
        int spoiled = 0;
        for (int y = 0; y < flat.height; ++y)
            for (int x = 0; x < flat.width; ++x) spoiled += flat.At(x, y) == engine::Color::White() ? 0 : 1;
        EXPECT_EQ(spoiled, 0) << sky.collection;
    }
    // The engine was given a pointer to a local object, so it must let go of it before the
    // function ends.
    engine().RemoveSystem(&offscreen);
}

}  // namespace
