/*
 * Builds the shared pieces of the windows as objects under a given parent and hands back the
 * component or object the caller goes on to wire up. The larger pieces reuse the smaller: a modal
 * panel is a card over a full-screen dim, and a close button carries a picture. No state is kept
 * between calls, so what was made lives in the object tree alone. A modal panel starts hidden
 * through its holder, and the caller shows the window by activating the parent of the returned
 * panel.
 */
#include "garage/windows/window_widgets.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "ui/widgets.h"

namespace window_widgets {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr const char* kHud = "HUD";
constexpr const char* kPopInClip = "WindowPopIn";
constexpr float kPopInLength = 0.25f;

// The scale runs from 0.7 at 0 s to 1.05 at 0.175 s (0.7 of the 0.25 s length) and settles at 1 at
// 0.25 s. The last key has to be 1, or the panel would stay off its laid-out size. X and Y share
// the same keys so that the panel keeps its proportions.
void PopIn(GameObject* panel) {
    auto* anim = panel->AddComponent<engine::Animation>();
    // Real time: windows open over a paused race.
    anim->unscaledTime = true;
    engine::AnimationClip clip;
    clip.name = kPopInClip;
    clip.length = kPopInLength;
    for (auto property : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY})
        clip.Key("", property, 0, 0.7f).Key("", property, 0.7f * kPopInLength, 1.05f).Key("", property, kPopInLength, 1);
    anim->AddClip(std::move(clip));
    // Must be the name the clip was added under, hence the shared constant.
    anim->playAutomatically = kPopInClip;
}

}  // namespace

engine::Image* Picture(GameObject* parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    return CreatePicture(parent, std::move(name), kHud, sprite, kCentre, position, size);
}

engine::Text* Label(GameObject* parent, std::string name, std::string_view text, float size, Vec2 position, Vec2 box,
                    engine::TextAnchor align, engine::Color color) {
    engine::Text* label = CreateLabel(parent, std::move(name), text, size, kCentre, position, box, align, color);
    // Russian and Ukrainian run longest: the text shrinks rather than leave its box.
    label->bestFit = true;
    // The floor follows the requested size: a label of 30 may shrink to 18.
    label->minFontSize = size * 0.6f;
    return label;
}

engine::Text* Paragraph(GameObject* parent, std::string name, std::string_view text, float size, Vec2 position, Vec2 box) {
    engine::Text* label = Label(parent, std::move(name), text, size, position, box);
    // Has to come after Label, which has just switched best fit on; the two settings here replace
    // that behaviour.
    label->wrap = true;
    // Wrapping makes room for long translations; shrinking a wrapped text would only blur it.
    label->bestFit = false;
    return label;
}

engine::Image* Card(GameObject* parent, std::string name, Vec2 position, Vec2 size, engine::Color tint) {
    engine::Image* card = engine::CreateImage(parent, std::move(name), "Interface", "panel", kCentre, position, size, tint);
    card->type = engine::ImageType::Sliced;
    card->border[0] = card->border[1] = card->border[2] = card->border[3] = 60;
    card->borderScale = 0.5f;
    return card;
}

GameObject* ModalPanel(GameObject* parent, std::string name, Vec2 size) {
    GameObject* holder = engine::CreateRect(parent, std::move(name));
    engine::RectOf(*holder).Stretch();
    engine::Image* dim = engine::CreateImage(holder, "Dim", "", "", kCentre, {}, {10, 10}, {0, 0, 0, 0.5f});
    // Replaces the 10 by 10 size given at creation, so the dim follows the size of the holder,
    // which is itself stretched over the parent.
    engine::RectOf(dim->gameObject()).Stretch();
    engine::Image* panel = Card(holder, "Window", {}, size);
    panel->borderScale = 1;
    PopIn(&panel->gameObject());
    // It is the holder that is switched off, so that dim and panel appear and vanish together;
    // activating the returned panel alone would show nothing.
    holder->SetActive(false);
    return &panel->gameObject();
}

engine::Button* TextButton(GameObject* parent, std::string name, std::string_view label, float fontSize, Vec2 position,
                           Vec2 size, engine::Color color) {
    engine::ButtonParts parts = engine::CreateButton(parent, std::move(name), label, kCentre, position, size, color);
    parts.label->fontSize = fontSize;
    parts.label->bestFit = true;
    parts.label->minFontSize = fontSize * 0.6f;
    // Clear of the sprite's rim.
    engine::RectOf(parts.label->gameObject()).Stretch(16, 8, 16, 8);
    return parts.button;
}

engine::Button* CloseButton(GameObject* panel, Vec2 panelSize) {
    constexpr float kSize = 84;
    // The centre sits 29.4 units in from both edges, less than the half size of 42, so the button
    // overhangs the corner by 12.6. On a panel of 800 by 500 the centre is at (370.6, 220.6).
    const Vec2 corner{panelSize.x / 2 - kSize * 0.35f, panelSize.y / 2 - kSize * 0.35f};
    engine::Image* face = engine::CreateImage(panel, "Close", kHud, "btn_round", kCentre, corner, {kSize, kSize});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    Picture(&face->gameObject(), "Icon", "icon_close", {-2, 2}, {kSize * 0.5f, kSize * 0.5f});
    return button;
}

engine::FocusScope* Focus(GameObject* root, engine::Selectable* first, int order) {
    auto* scope = root->AddComponent<engine::FocusScope>();
    scope->firstSelected = first;
    scope->order = order;
    return scope;
}

}  // namespace window_widgets
