// The workshop behind the garage: it covers every view the garage's camera takes, and every
// drawing the garage names is baked.
#include "engine/engine_fixture.h"
#include "engine/core/engine.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer_bounds.h"
#include "engine/render/sprite_collection.h"
#include "engine/render/sprite_renderer.h"
#include "garage/garage_backdrop.h"

#include <string>
#include <vector>

namespace {

class GarageBackdropTest : public EngineTest {
protected:
    GarageBackdropTest() {
        BuildGarageBackdrop();
        root = engine::Find("GarageBackdrop");
        // Without a root the list stays empty, and the first test reports it in place of a null
        // access here.
        if (root) root->GetComponentsInChildren(pieces, true);
    }
    engine::GameObject* root = nullptr;
    std::vector<engine::SpriteRenderer*> pieces;
};

TEST_F(GarageBackdropTest, EveryPieceDrawsItsSprite) {
    ASSERT_NE(root, nullptr);
    // A loop over no pieces would pass, so an empty list has to fail first.
    ASSERT_FALSE(pieces.empty());
    for (const engine::SpriteRenderer* piece : pieces)
        EXPECT_NE(piece->sprite(), nullptr) << piece->gameObject().name() << " draws nothing";
}

// The walls and the floor are opaque all over; the door, its view and the props lie on them.
TEST_F(GarageBackdropTest, WallsAndFloorFillBothCameraPosesAtEveryAspect) {
    std::vector<engine::Bounds2D> solid;
    for (const engine::SpriteRenderer* piece : pieces) {
        const std::string& name = piece->gameObject().name();
        engine::Bounds2D box;
        // Pieces count by name and only when they have world bounds; one left out here shows up as
        // holes below.
        if ((name == "wall" || name == "wall_b" || name == "floor") && engine::WorldBounds(*piece, box)) solid.push_back(box);
    }
    struct Pose {
        const char* name;
        engine::Vec2 at;
        float size;
    };
    const Pose poses[] = {{"normal", {0, 0}, 12}, {"close-up", {-6.7f, -7.5f}, 9}};
    const float aspects[] = {4.0f / 3, 16.0f / 10, 16.0f / 9, 21.0f / 9};
    constexpr int kSteps = 40;
    for (const Pose& pose : poses) {
        for (float aspect : aspects) {
            // The size is half the view's height. The normal pose at 16:9 reaches 12 * 16 / 9 =
            // 21.3 units to each side and 12 up and down; the close-up at 21:9 spans x from -27.7
            // to 14.3 and y from -16.5 to 1.5.
            const engine::Vec2 half{pose.size * aspect, pose.size};
            int holes = 0;
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    // Step 0 is the left or bottom edge and step 40 the right or top one, so the
                    // borders are sampled too: 41 * 41 = 1681 points a view.
                    const engine::Vec2 p{pose.at.x - half.x + 2 * half.x * i / kSteps, pose.at.y - half.y + 2 * half.y * j / kSteps};
                    bool covered = false;
                    // One box is enough for a point, and edges count as inside, so boxes that just
                    // touch leave no hole between them.
                    for (const engine::Bounds2D& b : solid)
                        covered = covered || (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y);
                    // Summed and checked once a view, which gives one message with a count.
                    holes += covered ? 0 : 1;
                }
            }
            EXPECT_EQ(holes, 0) << pose.name << " view at aspect " << aspect;
        }
    }
}

// The names the garage's screens draw from the "Garage" collection.
TEST_F(GarageBackdropTest, TheGaragesInterfaceDrawingsAreBaked) {
    const engine::SpriteCollection* art = engine().render().spriteCollections().Find("Garage");
    ASSERT_NE(art, nullptr);
    const char* names[] = {
        "icon_gun",       "icon_launcher",  "icon_armor",   "icon_recharger", "icon_ram",         "icon_hats",
        "icon_jackets",   "icon_belts",     "icon_pants",   "icon_shoes",     "icon_upgrades",    "icon_clothes",
        "icon_premium",   "icon_back",      "icon_trophy",  "icon_leaderboard", "icon_mail",      "icon_wheel",
        "star_empty",     "star_gold",      "pointer",      "premium_buggy",  "premium_bike",     "premium_jetcar",
        "premium_raptor", "premium_blaster",
    };
    // A name that is not found gives a negative index. EXPECT goes on to the next name, so one run
    // lists all that are missing.
    for (const char* name : names) EXPECT_GE(art->IndexOf(name), 0) << name;
}

}  // namespace
