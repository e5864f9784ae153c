/*
 * Builds ready-made UI objects, each helper on top of a simpler one. CreateRect makes an object
 * and places it, CreateImage and CreateText add a graphic to such a rect, and CreateButton joins
 * an image, a button and a label. They return the new parts so that the caller can adjust them
 * further.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

Canvas* CreateCanvas(std::string name, Vec2 referenceResolution, int sortingOrder) {
    GameObject* object = GameObject::Create(std::move(name));
    // The canvas object carries a rect as well, but RectTransform asks the Canvas first, so the
    // canvas sets the size its children see.
    object->AddComponent<RectTransform>();
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->referenceResolution = referenceResolution;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

GameObject* CreateRect(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>()->Place(anchor, position, size);
    return object;
}

Image* CreateImage(GameObject* parent, std::string name, std::string_view collection, std::string_view sprite,
                   Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    GameObject* object = CreateRect(parent, std::move(name), anchor, position, size);
    Image* image = object->AddComponent<Image>();
    // An empty collection name skips the lookup, for images meant as plain coloured rectangles.
    if (!collection.empty()) image->SetSprite(collection, sprite);
    image->SetColor(color);
    return image;
}

Text* CreateText(GameObject* parent, std::string name, std::string_view text, float fontSize, Vec2 anchor,
                 Vec2 position, Vec2 size, Color color) {
    GameObject* object = CreateRect(parent, std::move(name), anchor, position, size);
    Text* t = object->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->SetColor(color);
    return t;
}

ButtonParts CreateButton(GameObject* parent, std::string name, std::string_view label, Vec2 anchor, Vec2 position,
                         Vec2 size, Color color) {
    ButtonParts parts;
    parts.image = CreateImage(parent, std::move(name), "Interface", "button", anchor, position, size, color);
    parts.image->type = ImageType::Sliced;
    // Borders are in sprite pixels. On a button too small for them Image shrinks all four alike:
    // at border scale 1, a height of 60 holds 30 above and 30 below.
    parts.image->border[0] = parts.image->border[2] = 40;
    parts.image->border[1] = parts.image->border[3] = 40;
    parts.object = &parts.image->gameObject();
    parts.button = parts.object->AddComponent<Button>();
    // Set outright, so the tint goes to this image whether or not Awake has already looked for a
    // graphic.
    parts.button->targetGraphic = parts.image;
    // The caption is a child, so it moves with the button, and its font follows the height: 100
    // units give size 42.
    parts.label = CreateText(parts.object, "Text", label, size.y * 0.42f, {0.5f, 0.5f}, {0, 4}, size,
                             Color{0.23f, 0.14f, 0.08f, 1});
    // Clear of the rim's rounded ends, so that a long caption shrinks before it touches them.
    const float rim = std::min(18.0f, size.x * 0.12f);
    // These insets decide where the label ends up, as Stretch sets anchors, pivot, size and
    // position anew. The label keeps the button's full height.
    RectOf(parts.label->gameObject()).Stretch(rim, 0, rim, 0);
    // Without wrapping, Text::Populate passes a wrap width of 0 and the caption is fitted against
    // the label's own width.
    parts.label->wrap = false;
    return parts;
}

}  // namespace engine
