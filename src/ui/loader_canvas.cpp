#include "ui/loader_canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "services/advert_wrapper.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"

namespace {

// Above the windows that ask for videos, below the video itself.
constexpr int kSortingOrder = 55;

}  // namespace

engine::GameObject* CreateLoaderCanvas() {
    engine::Canvas* canvas = engine::CreateCanvas(AdvertWrapper::kLoaderName, {1280, 720}, kSortingOrder);
    engine::GameObject* root = &canvas->gameObject();
    engine::Image* dim = engine::CreateImage(root, "Dim", "", "", {0.5f, 0.5f}, {}, {10, 10}, {0, 0, 0, 0.6f});
    engine::RectOf(dim->gameObject()).Stretch();
    engine::Image* spinner = engine::CreateImage(root, "Spinner", "Interface", "spinner", {0.5f, 0.5f}, {0, 20}, {96, 96});
    spinner->raycastTarget = false;
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    engine::Text* caption = engine::CreateText(root, "Text", StringExtensions::Localize("LOADING VIDEO"), 40,
                                               {0.5f, 0.5f}, {0, -70}, {640, 60}, kCream);
    caption->bestFit = true;
    caption->minFontSize = 24;
    root->SetActive(false);
    return root;
}
