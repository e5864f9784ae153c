// Sprite animation clips: named frame sequences of a sprite's collection, played at a frame rate.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteRenderer;

struct SpriteClip {
    std::string name;
    std::vector<int> frames;
    float fps = 12.0f;
    bool loop = true;
};

class SpriteAnimation : public Component {
public:
    std::vector<SpriteClip> clips;
    // The clip played when the object becomes active; empty: none.
    std::string playOnEnable;

    void Play(std::string_view clip);
    void Stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }
    const SpriteClip* current() const { return playing_; }

    // Raised when a clip that does not loop shows its last frame.
    Event<const std::string&> onClipEnd;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    SpriteRenderer* sprite_ = nullptr;
    const SpriteClip* playing_ = nullptr;
    float time_ = 0;
};

}  // namespace engine
