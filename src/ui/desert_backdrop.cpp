#include "ui/desert_backdrop.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

void CreateScreenCamera(engine::Color background) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->backgroundColor = background;
}

engine::GameObject* CreateDesertBackdrop(engine::Canvas* canvas) {
    engine::GameObject* root = &canvas->gameObject();
    engine::Image* sky = engine::CreateImage(root, "Background", "", "", {0.5f, 0.5f}, {}, {100, 100}, kSand);
    engine::RectOf(sky->gameObject()).Stretch();
    engine::Image* band = engine::CreateImage(&sky->gameObject(), "Horizon", "", "", {0.5f, 0.0f}, {}, {100, 100}, kDusk);
    engine::RectTransform& rt = engine::RectOf(band->gameObject());
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0.22f};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, 0};
    band->raycastTarget = false;
    sky->raycastTarget = false;
    return &sky->gameObject();
}
