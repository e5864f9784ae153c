// Keyboard and gamepad focus: which selectable of the top-most focus scope has it, and what the
// arrows, the d-pad, the stick, Tab, Return/Space/A and the back keys (Escape, B, Back, Start) do with it. With no scope active nothing has
// the focus and every key is left to the game; while one is, the keys it acts on are used up.
#pragma once

#include "engine/core/input.h"
#include "engine/core/ref.h"
#include "engine/ui/move_direction.h"
#include "engine/ui/rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class FocusScope;
class GameObject;
class Selectable;

class FocusNavigator {
public:
    // Real seconds a held direction waits before it repeats, then between repeats.
    float repeatDelay = 0.4f;
    float repeatInterval = 0.1f;
    // How far the stick tips before it counts as a direction.
    float stickThreshold = 0.5f;
    // The keys and pad button that back out of a scope (the game may rebind them); the pad's
    // Back and Start always do.
    std::array<Key, 2> cancelKeys{Key::Escape, Key::None};
    PadButton cancelPad = PadButton::B;
    // While set the navigator leaves every key and button to the screen (one that waits for a
    // key to bind); the focus stays where it is.
    bool suspended = false;

    // Null while no scope is active or nothing in it can take the focus.
    Selectable* focused() const;
    FocusScope* topScope() const;
    // The last input was keys or a pad (true until a pointer is used): the focus mark shows.
    bool markShown() const { return markShown_; }
    // What the focus mark is drawn around; null while it is hidden.
    const GameObject* markedObject() const;

    // Gives the focus to `selectable` if it is in the top scope and can take it.
    void SetFocus(Selectable& selectable);

    void AddScope(FocusScope& scope);
    void RemoveScope(FocusScope& scope);
    // A pointer went over `selectable`: the keys go on from there.
    void PointerEntered(Selectable& selectable);
    // The mouse moved or pressed, or a finger touched: the mark hides.
    void PointerUsed();
    // Acts on this frame's keys and stick; `dt` real seconds since the last frame.
    void Step(Input& input, float dt);
    // Follows the scopes opened and closed and a focused selectable that went away.
    void Refresh();

private:
    bool CanFocus(const Selectable& selectable, const FocusScope& scope) const;
    Selectable* DefaultOf(FocusScope& scope);
    void Gather(FocusScope& scope);
    void GatherUnder(GameObject& node, const FocusScope& scope);
    void Give(Selectable* selectable);
    void Move(MoveDirection step);
    void Cycle(int step);
    void UpdateMark();
    MoveDirection StickDirection(const Input& input) const;
    bool TakeCancel(Input& input) const;

    std::vector<FocusScope*> scopes_;
    std::uint64_t lastSequence_ = 0;
    std::uint64_t scopeSequence_ = 0;  // of the scope the focus belongs to; 0: none
    Ref<Selectable> focused_;
    bool hasFocus_ = false;
    Ref<Selectable> marked_;
    bool markShown_ = true;
    MoveDirection held_ = MoveDirection::None;
    MoveDirection stick_ = MoveDirection::None;
    float repeatIn_ = 0.0f;
    // Kept between searches so a key press allocates nothing once warm.
    std::vector<Selectable*> candidates_;
    std::vector<Rect> rects_;
    std::vector<int> order_;
};

}  // namespace engine
