// What the two comics share: panels that fade in one after another with their captions, a
// press (Return, Space, the pad's A, a click anywhere) that finishes the panels being drawn at
// once, and the button shown at the end, which Escape presses at any time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_handler.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class ComicReader : public engine::Component, public engine::PointerHandler {
public:
    // Seconds before the first panel starts.
    static constexpr float kStartDelay = 0.5f;

    // The panels in order, and one caption per panel (null where a panel has none).
    std::vector<engine::Image*> _images;
    std::vector<engine::Text*> Texts;
    // Opacity added per frame.
    float _speed = 0.02f;

    // Finishes the panels being drawn now.
    void Advance() { ++advances_; }
    // Skips the rest of the comic: the end button's press.
    void Leave();

    void Update() override;
    void OnPointerClick(const engine::PointerEventData&) override { Advance(); }

protected:
    // Raises panel `index` to full opacity, its caption with it; a press after `since` finishes it.
    engine::Routine FadeIn(int index, int since);
    // Already opaque (authored so, or finished): nothing to wait for.
    bool Drawn(int index) const;
    // The wait before the first panel, cut short by a press.
    engine::Routine StartDelay(int since);
    int advances() const { return advances_; }
    // The panels are all drawn: the end button comes up with the focus on it.
    void ShowEnd(engine::Button& button);
    // What the end button does.
    virtual void OnEnd() = 0;

private:
    void SetOpacity(int index, float alpha);

    int advances_ = 0;
    bool reading_ = true;
    bool left_ = false;
};
