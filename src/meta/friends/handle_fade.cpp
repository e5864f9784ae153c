#include "meta/friends/handle_fade.h"

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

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
