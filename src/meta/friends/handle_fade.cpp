/*
 * Shows a list's scroll handle while the user drags and fades it afterwards. Awake hooks the
 * scroll's events: a drag start cancels a pending fade and makes the handle opaque, a drag end
 * starts Fade, and position changes go to Follow. These handlers share the routine id in _fade,
 * which is cleared when the fade ends.
 */
#include "meta/friends/handle_fade.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <algorithm>

void HandleFade::Awake() {
    SetAlpha(0);
    if (!scroll) return;
    scroll->onBeginDrag.Add([this] {
        if (_fade) StopRoutine(_fade);
        _fade = {};
        SetAlpha(1);
    });
    scroll->onEndDrag.Add([this] {
        if (_fade) StopRoutine(_fade);
        _fade = StartRoutine(Fade());
    });
    scroll->onValueChanged.Add([this](engine::Vec2 position) { Follow(position); });
}

void HandleFade::Follow(engine::Vec2 contentPosition) {
    if (!handle || !scroll->content) return;
    const float view = engine::RectOf(scroll->gameObject()).rect().height;
    const float content = scroll->content->sizeDelta.y;
    // A list that fits needs no placing, and leaving here keeps the division below from dividing
    // by zero.
    if (view <= 0 || content <= view) return;
    // With a view of 400 and content of 1600 the handle is 100 long; scrolled by 600 of 1200 it
    // stands at 150 - 0.5 * 300 = 0, the middle. The floor of 40 keeps it from shrinking away in
    // long lists.
    const float length = std::max(40.0f, view * view / content);
    const float along = std::clamp(contentPosition.y / (content - view), 0.0f, 1.0f);
    engine::RectTransform& rect = engine::RectOf(handle->gameObject());
    rect.sizeDelta.y = length;
    rect.SetAnchoredPosition({rect.anchoredPosition().x, (view - length) / 2 - along * (view - length)});
}

void HandleFade::OnDisable() {
    _fade = {};
    SetAlpha(0);
}

void HandleFade::SetAlpha(float alpha) {
    if (!handle) return;
    engine::Color color = handle->color();
    color.a = alpha;
    handle->SetColor(color);
}

engine::Routine HandleFade::Fade() {
    co_await engine::WaitRealSeconds{kFadeDelay};
    for (float alpha = (handle ? handle->color().a : 0) - kFadeStep; alpha > 0; alpha -= kFadeStep) {
        SetAlpha(alpha);
        co_await engine::WaitFrames{1};
    }
    SetAlpha(0);
    _fade = {};
}
