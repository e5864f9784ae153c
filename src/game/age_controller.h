// The age question of the start-up: a scrolled picker of ages that snaps to the nearest entry.
// Its step counts as done on the start-up screen, so the picker is laid out but not shown.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class StartUpLoader;

class AgeController : public engine::Component {
public:
    static constexpr int kEntries = 103;
    static constexpr int kFirstAgeEntry = 3;  // the three above it are blank

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::GameObject*> entries;  // kEntries panels, each with a child "Text"
    engine::Button* confirmButton = nullptr;
    engine::GameObject* confirmInactive = nullptr;
    engine::GameObject* obj = nullptr;
    StartUpLoader* startUpLoader = nullptr;
    float snapSpeed = 10.0f;

    int selected() const { return selected_; }
    bool ready() const { return ready_; }
    // The age an entry stands for; 0 for the blank entries and "-".
    static int AgeOf(int entry);

    void Click();
    void Scrolling(bool on) { scrolling_ = on; }
    // Moves the picker `by` entries down (keys and the pad); from a blank entry it starts at the first age.
    void Step(int by);

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Layout();
    std::vector<float> positions_;  // the content height that centres each entry
    int selected_ = 0;
    bool scrolling_ = false;
    bool ready_ = false;
    bool bound_ = false;
};
