// The interface's own components are found by their kind, not by a cast: a look-up must still
// tell a kind's subclasses apart and skip what is going.
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using ComponentKindTest = UiTest;

TEST_F(ComponentKindTest, LookupsByKindFindTheClassAskedFor) {
    auto* o = engine::GameObject::Create("Label", root);
    auto* rect = o->AddComponent<engine::RectTransform>();
    auto* text = o->AddComponent<engine::Text>();
    auto* image = o->AddComponent<engine::Image>();
    auto* group = o->AddComponent<engine::CanvasGroup>();

    EXPECT_EQ(o->GetComponent<engine::RectTransform>(), rect);
    EXPECT_EQ(o->GetComponent<engine::Graphic>(), text) << "the first graphic, whatever its class";
    EXPECT_EQ(o->GetComponent<engine::Text>(), text);
    EXPECT_EQ(o->GetComponent<engine::Image>(), image) << "a text is a graphic but no image";
    EXPECT_EQ(o->GetComponent<engine::CanvasGroup>(), group);
    EXPECT_EQ(o->GetComponent<engine::RectMask>(), nullptr);
    EXPECT_EQ(engine::KindCast<engine::Graphic>(group), nullptr);

    engine::Destroy(text);
    EXPECT_EQ(o->GetComponent<engine::Graphic>(), image) << "a component that is going is skipped";
}

}  // namespace
