#include "combat/collectible_item.h"
#include "combat/game_trigger.h"
#include "combat/object_actor.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

class WorldTemplatesTest : public WorldTest {};

TEST_F(WorldTemplatesTest, EveryTemplateIsDrawnAndCarriesItsBehaviour) {
    for (std::string_view name : WorldObjectTemplateNames()) {
        engine::GameObject* o = Make(name, {0, 0});
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->name(), name);
        const auto* actor = o->GetComponent<ObjectActor>();
        const auto* item = o->GetComponentInChildren<CollectibleItem>();
        const auto* zone = o->GetComponent<GameTrigger>();
        EXPECT_EQ((actor != nullptr) + (item != nullptr) + (zone != nullptr), 1) << name;
        if (zone) continue;  // invisible
        const auto* sprite = o->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << name;
        ASSERT_NE(sprite->sprite(), nullptr) << name << ": the drawing is missing";
        if (actor) {
            // The box follows the drawing: inside it, and most of it.
            const engine::Vec2 box = o->GetComponent<engine::BoxCollider2D>()->size();
            const engine::Vec2 drawn = sprite->sprite()->size;
            EXPECT_LE(box.x, drawn.x) << name;
            EXPECT_LE(box.y, drawn.y) << name;
            EXPECT_GE(box.x * box.y, 0.75f * drawn.x * drawn.y) << name;
        }
    }
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "")) << "a template logged a warning";
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0);
}

}  // namespace
