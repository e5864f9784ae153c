#include "game/menu_preload.h"

#include "engine/core/engine.h"
#include "engine/render/render_world.h"
#include "engine/ui/image.h"
#include "menu/menu_scene.h"

void MenuPreload::Update() {
    if (!logo || logo->color().a < 1.0f) return;
    engine::RenderWorld& render = engine::Engine::Get().render();
    for (const char* collection : kMenuSpriteCollections) render.LoadAhead(collection);
    SetEnabled(false);
}
