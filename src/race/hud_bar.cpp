#include "race/hud_bar.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"

namespace {

constexpr const char* kHud = "HUD";

// A sliced fill is never narrower than its two rounded ends: an empty bar would still show a
// sliver of colour, so the fill goes while the bar is empty.
class EmptyBarFill : public engine::Component {
public:
    engine::Slider* slider = nullptr;
    engine::GameObject* fill = nullptr;

    void LateUpdate() override {
        const bool shown = slider->value() > slider->minValue;
        if (fill->activeSelf() != shown) fill->SetActive(shown);
    }
};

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
    auto* empty = track->gameObject().AddComponent<EmptyBarFill>();
    empty->slider = slider;
    empty->fill = &bar->gameObject();
    return slider;
}
