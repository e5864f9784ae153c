#include "race/hud_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"

namespace {

constexpr const char* kHud = "HUD";

}  // namespace

engine::Slider* HudBar(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, engine::Color fill, HudBarInsets insets) {
    engine::Image* track = engine::CreateImage(parent, std::move(name), kHud, "bar_track", anchor, position, size);
    track->type = engine::ImageType::Sliced;
    track->border[0] = track->border[1] = track->border[2] = track->border[3] = 20;
    track->borderScale = size.y / 48;
    track->raycastTarget = false;
    engine::GameObject* area = engine::CreateRect(&track->gameObject(), "Fill Area");
    engine::RectOf(*area).Stretch(insets.left, insets.bottom, insets.right, insets.top);
    engine::Image* bar = engine::CreateImage(area, "Fill", kHud, "bar_fill", {0.5f, 0.5f}, {}, {10, 10}, fill);
    bar->type = engine::ImageType::Sliced;
    bar->border[0] = bar->border[1] = bar->border[2] = bar->border[3] = 14;
    bar->borderScale = size.y / 48;
    bar->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = &engine::RectOf(bar->gameObject());
    slider->SetInteractable(false);
    slider->colors.disabled = engine::Color::White();
    slider->SetValue(1, false);
    return slider;
}
