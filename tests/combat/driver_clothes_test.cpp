// The driver figure of the garage wears every item of every kind: each piece it puts on shows a
// drawing of that item, the jacket's sleeve on the gun arm too.
#include "combat/driver_clothes.h"
#include "combat/zor_template.h"
#include "engine/animation/animation.h"
#include "engine/engine_fixture.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

TEST_F(EngineTest, EveryItemOfEveryKindShowsItsOwnDrawingOnEachPieceItDresses) {
    struct Kind {
        const char* clip;
        std::vector<const char*> pieces;
    };
    const Kind kinds[] = {
        {kHatClip, {"Model/Head/Hat"}},
        {kJacketClip, {"Model/Torso/Jacket", "Model/Gun/Arm/Sleeve"}},
        {kBeltClip, {"Model/Torso/Belt"}},
        {kPantsClip, {"Model/LegBack/Pants", "Model/LegFront/Pants"}},
        {kShoesClip, {"Model/LegBack/Shoe", "Model/LegFront/Shoe"}},
    };
    engine::GameObject* figure = BuildShopZor();
    auto* skins = figure->GetComponent<engine::Animation>();
    for (const Kind& kind : kinds) {
        for (const char* path : kind.pieces) {
            engine::GameObject* piece = figure->FindChild(path);
            ASSERT_NE(piece, nullptr) << path;
            std::vector<std::string> drawings;
            for (int item = 0; item <= 5; ++item) {
                ASSERT_TRUE(skins->Sample(kind.clip, static_cast<float>(item))) << kind.clip;
                if (item == 0) {
                    EXPECT_FALSE(piece->activeSelf()) << path << " worn with nothing bought";
                    continue;
                }
                ASSERT_TRUE(piece->activeSelf()) << path << " item " << item;
                const engine::Sprite* sprite = piece->GetComponent<engine::SpriteRenderer>()->sprite();
                ASSERT_NE(sprite, nullptr) << path << " item " << item << " draws nothing";
                for (const std::string& before : drawings) EXPECT_NE(sprite->name, before) << path << " item " << item;
                drawings.push_back(sprite->name);
            }
        }
    }
}

}  // namespace
