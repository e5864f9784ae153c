/*
 * Builds the two-key sliding clips for the garage's panels and sets the look of an item button.
 * Both clip builders share one animation component per object and return it to the caller, which
 * starts the playback.
 */
#include "garage/panel_clips.h"

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"

namespace {

// An existing component is reused, so one object can carry several clips. Unscaled time is set on
// it in either case.
engine::Animation& AnimationOf(engine::GameObject* object) {
    auto* anim = object->GetComponent<engine::Animation>();
    if (!anim) anim = object->AddComponent<engine::Animation>();
    anim->unscaledTime = true;
    return *anim;
}

}  // namespace

// The panel must stand at its shown place when this is called, because its current x becomes the
// first key. With x 100 and an offset of -400 the clip runs from 100 to -300, so sliding in means
// playing it in reverse.
engine::Animation* AddCustomPanelAnim(engine::GameObject* panel, float hiddenOffset) {
    engine::Animation& anim = AnimationOf(panel);
    const engine::Vec2 at = engine::RectOf(*panel).anchoredPosition();
    engine::AnimationClip clip;
    clip.name = kCustomPanelAnim;
    clip.length = kCustomPanelAnimLength;
    clip.Key("", engine::AnimProperty::PositionX, 0, at.x).Key("", engine::AnimProperty::PositionX, clip.length, at.x + hiddenOffset);
    anim.AddClip(std::move(clip));
    return &anim;
}

engine::Animation* AddMoveOutPanelAnim(engine::GameObject* detail, engine::Vec2 tucked, engine::Vec2 out) {
    engine::Animation& anim = AnimationOf(detail);
    engine::AnimationClip clip;
    clip.name = kMoveOutPanel;
    clip.length = kMoveOutPanelLength;
    using engine::AnimProperty;
    clip.Key("", AnimProperty::PositionX, 0, tucked.x).Key("", AnimProperty::PositionX, clip.length, out.x);
    clip.Key("", AnimProperty::PositionY, 0, tucked.y).Key("", AnimProperty::PositionY, clip.length, out.y);
    // The detail grows from nothing as it moves, so at time 0 it has no visible size.
    clip.Key("", AnimProperty::ScaleX, 0, 0).Key("", AnimProperty::ScaleX, clip.length, 1);
    clip.Key("", AnimProperty::ScaleY, 0, 0).Key("", AnimProperty::ScaleY, clip.length, 1);
    anim.AddClip(std::move(clip));
    return &anim;
}

const char* ItemButtonKey(ItemButtonLook look) {
    switch (look) {
        case ItemButtonLook::Buy: return "BUY";
        case ItemButtonLook::Equip: return "EQUIP";
        case ItemButtonLook::Unequip: return "UNEQUIP";
    }
    // Reached only by a value outside the enumerators.
    return "BUY";
}

engine::Color ItemButtonColor(ItemButtonLook look) {
    switch (look) {
        case ItemButtonLook::Buy: return {0.17254902f, 0.7372549f, 0.16078432f, 1};
        case ItemButtonLook::Equip: return {0.2509804f, 0.6039216f, 1, 1};
        case ItemButtonLook::Unequip: return {1, 0.33333334f, 0.19215687f, 1};
    }
    return engine::Color::White();
}

// Either widget may be null. The word is localized at the time of the call, so another language
// shows only after the next call.
void ApplyItemButtonLook(engine::Image* image, engine::Text* text, ItemButtonLook look) {
    if (image) image->SetColor(ItemButtonColor(look));
    if (text) text->SetText(StringExtensions::Localize(ItemButtonKey(look)));
}
