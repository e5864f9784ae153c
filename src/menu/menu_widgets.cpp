/*
 * Builds the menu's pictures, captions, buttons and windows from the engine's UI factories.
 * Captions are looked up by key through `StringExtensions::Localize`, and the two builders that
 * take a key also add the text and that key to the view's `_localized` list, so the text can be
 * written again later. The round button puts its icon on its face through `Picture`, which takes
 * no presses, so the face beneath receives them.
 */
#include "menu/menu_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "menu/menu_view.h"
#include "ui/palette.h"

namespace {

constexpr engine::Color kVeil{0.10f, 0.06f, 0.03f, 0.55f};

}  // namespace

engine::Image* Picture(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image = engine::CreateImage(parent, std::move(name), collection, sprite, anchor, position, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

engine::Text* MenuCaption(MenuView& view, engine::GameObject* parent, std::string name, std::string_view key, float size,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box, engine::Color color) {
    engine::Text* text = engine::CreateText(parent, std::move(name), StringExtensions::Localize(key), size, anchor, position,
                                            box, color);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = false;
    text->bestFit = true;
    // The font may shrink to half its size and no further: a caption of 44 stops at 22.
    text->minFontSize = size * 0.5f;
    // The key arrives as a view, so the list is given a string of its own.
    view._localized.emplace_back(text, std::string(key));
    return text;
}

engine::Button* RoundButton(engine::GameObject* parent, std::string name, std::string_view collection, std::string_view icon,
                            engine::Vec2 anchor, engine::Vec2 position, float size) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), "HUD", "btn_round", anchor, position, {size, size});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The icon takes 56% of the face: a button of 116 gets one of about 65. With an empty name
    // there is no "Icon" child to look for later.
    if (!icon.empty()) Picture(&face->gameObject(), "Icon", collection, icon, {0.5f, 0.5f}, {-2, 2}, {size * 0.56f, size * 0.56f});
    return button;
}

engine::Button* MenuTextButton(MenuView& view, engine::GameObject* parent, std::string name, std::string_view key,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::ButtonParts parts = engine::CreateButton(parent, std::move(name), "", anchor, position, size, color);
    // The label keeps clear of the rim: a button of 250x80 leaves it 214x60.
    engine::RectOf(parts.label->gameObject()).Place({0.5f, 0.5f}, {0, 2}, {size.x - 36, size.y - 20});
    parts.label->SetText(StringExtensions::Localize(key));
    parts.label->SetColor(kCream);
    parts.label->fontSize = size.y * 0.42f;
    parts.label->wrap = false;
    parts.label->bestFit = true;
    parts.label->minFontSize = size.y * 0.22f;
    view._localized.emplace_back(parts.label, std::string(key));
    return parts.button;
}

engine::GameObject* MenuWindow(engine::GameObject* parent, std::string name, engine::Vec2 size) {
    // `name` is still needed for the window below, so it is joined here and moved only there. The
    // size of 100 is provisional, as the veil is stretched next.
    engine::Image* veil = engine::CreateImage(parent, name + "Veil", "", "", {0.5f, 0.5f}, {}, {100, 100}, kVeil);
    engine::RectOf(veil->gameObject()).Stretch();
    engine::Image* window = engine::CreateImage(&veil->gameObject(), std::move(name), "Interface", "panel", {0.5f, 0.5f}, {},
                                                size, kCream);
    window->type = engine::ImageType::Sliced;
    for (float& b : window->border) b = 48;
    return &window->gameObject();
}
