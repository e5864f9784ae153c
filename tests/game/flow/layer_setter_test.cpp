/*
 * Checks that a LayerSetter on a root object gives its sorting layer and order to the sprite
 * renderers below it, children and grandchildren alike.
 */
#include "engine/engine_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "game/flow/layer_setter.h"

namespace {

using LayerSetterTest = EngineTest;

TEST_F(LayerSetterTest, ReachesInactiveDescendants) {
    auto* root = engine::GameObject::Create("house");
    auto* wall = engine::GameObject::Create("wall", root);
    auto* door = engine::GameObject::Create("door", wall);
    auto* wallSprite = wall->AddComponent<engine::SpriteRenderer>();
    auto* doorSprite = door->AddComponent<engine::SpriteRenderer>();
    // Switched off before the setter runs, so a search that skips inactive objects would miss this
    // sprite.
    door->SetActive(false);
    auto* setter = root->AddComponent<LayerSetter>();
    setter->Layer = "Foreground";
    setter->Depth = 7;
    Frames(1);
    for (engine::SpriteRenderer* s : {wallSprite, doorSprite}) {
        EXPECT_EQ(s->sortingLayerName(), "Foreground");
        EXPECT_EQ(s->sortingOrder, 7);
    }
}

}  // namespace
