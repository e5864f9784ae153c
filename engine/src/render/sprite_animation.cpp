/*
 * Steps a sprite renderer through a clip's frames by elapsed game time. Play picks the clip and
 * shows its first frame at once; after that Update advances the clock and Show turns it into a
 * frame index.
 */
#include "engine/render/sprite_animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteAnimation::Awake() { sprite_ = gameObject().GetComponent<SpriteRenderer>(); }

void SpriteAnimation::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

void SpriteAnimation::Play(std::string_view clip) {
    for (const SpriteClip& c : clips) {
        if (c.name == clip) {
            playing_ = &c;
            time_ = 0;
            Show();
            return;
        }
    }
    Log::Warning("sprite clip \"{}\" not found on \"{}\"", clip, gameObject().name());
}

void SpriteAnimation::Show() {
    if (!playing_ || playing_->frames.empty() || !sprite_) return;
    const int count = static_cast<int>(playing_->frames.size());
    // At 10 fps and 0.35 s this is 3; with 3 frames a looping clip wraps to 0 and any other ends
    // on its last frame.
    int index = static_cast<int>(time_ * playing_->fps);
    if (playing_->loop) {
        index %= count;
    } else if (index >= count) {
        sprite_->SetFrame(playing_->frames.back());
        const std::string name = playing_->name;
        // Cleared before the event, with the name copied, so a handler can call Play without its
        // choice being undone here.
        playing_ = nullptr;
        onClipEnd.Raise(name);
        return;
    }
    sprite_->SetFrame(playing_->frames[static_cast<std::size_t>(index)]);
}

void SpriteAnimation::Update() {
    if (!playing_) return;
    time_ += GameTime().deltaTime;
    Show();
}

}  // namespace engine
