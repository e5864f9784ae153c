/*
 * Moves keyboard and pad focus among the selectables of the top scope. Step first refreshes the
 * focus, then turns keys, pad buttons and the stick into moves, tab steps, submits and cancels,
 * and uses up the presses it acts on. Focus changes go through Give, which also records them in
 * the top scope. The mark is kept apart from the focus: pointer use hides it, keys and pad bring
 * it back. Gather fills candidates_ and rects_ side by side, so an index found in one is good for
 * the other until the next Gather.
 */
#include "engine/ui/focus_navigator.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/focus_search.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// These three tables run in parallel: the same index must mean the same direction in each.
constexpr Key kStepKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
constexpr PadButton kStepPads[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight};
constexpr MoveDirection kSteps[] = {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left, MoveDirection::Right};

bool StepHeld(const Input& input, MoveDirection step) {
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (kSteps[i] == step) return input.GetKey(kStepKeys[i]) || input.GetPadButton(kStepPads[i]);
    return false;
}

// Whether `b` went down this frame; it is used up if so.
bool Take(Input& input, PadButton b) {
    if (!input.GetPadButtonDown(b)) return false;
    input.Use(b);
    return true;
}

bool Take(Input& input, Key k) {
    if (k == Key::None || !input.GetKeyDown(k)) return false;
    input.Use(k);
    return true;
}

bool IsActiveScope(const GameObject& object, const FocusScope* other) {
    const FocusScope* scope = object.GetComponent<FocusScope>();
    return scope && scope != other && scope->isActiveAndEnabled();
}

}  // namespace

Selectable* FocusNavigator::focused() const { return hasFocus_ ? focused_.Get() : nullptr; }

// The highest order wins, and among equals the one opened last. Orders 0, 10 and 10 with sequences
// 5, 2 and 3 give the third.
FocusScope* FocusNavigator::topScope() const {
    FocusScope* top = nullptr;
    for (FocusScope* s : scopes_)
        if (!top || s->order > top->order || (s->order == top->order && s->sequence_ > top->sequence_)) top = s;
    return top;
}

const GameObject* FocusNavigator::markedObject() const {
    const Selectable* marked = marked_.Get();
    return marked ? &marked->gameObject() : nullptr;
}

void FocusNavigator::AddScope(FocusScope& scope) {
    // A fresh number even for a scope already listed, so Refresh sees it as newly opened.
    scope.sequence_ = ++lastSequence_;
    scope.remembered_.Reset();  // opened again: it starts on its main action
    if (std::find(scopes_.begin(), scopes_.end(), &scope) == scopes_.end()) scopes_.push_back(&scope);
}

void FocusNavigator::RemoveScope(FocusScope& scope) { std::erase(scopes_, &scope); }

// Applies the same conditions to one selectable as GatherUnder does to a tree. Keep the two in
// step, or Refresh will throw out a focus that Move has just given.
bool FocusNavigator::CanFocus(const Selectable& selectable, const FocusScope& scope) const {
    if (!selectable.isActiveAndEnabled() || !selectable.IsInteractable()) return false;
    // Move reads this component from the focused object without a check, so nothing without it may
    // get the focus.
    if (!selectable.gameObject().GetComponent<RectTransform>()) return false;
    // It belongs to the nearest active scope above it.
    for (const GameObject* o = &selectable.gameObject(); o; o = o->parent()) {
        if (o == &scope.gameObject()) return true;
        if (IsActiveScope(*o, &scope)) return false;
    }
    return false;
}

void FocusNavigator::Gather(FocusScope& scope) {
    candidates_.clear();
    rects_.clear();
    GatherUnder(scope.gameObject(), scope);
}

void FocusNavigator::GatherUnder(GameObject& node, const FocusScope& scope) {
    if (!node.activeInHierarchy() || node.isDestroyPending()) return;
    if (&node != &scope.gameObject() && IsActiveScope(node, &scope)) return;  // a scope of its own
    for (const auto& component : node.components()) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        if (!selectable || !selectable->isActiveAndEnabled() || !selectable->IsInteractable()) continue;
        const RectTransform* rt = node.GetComponent<RectTransform>();
        if (!rt) continue;
        candidates_.push_back(selectable);
        // Pixel rectangles, so that candidates under different parents and scales can be compared.
        rects_.push_back(rt->PixelRect());
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) GatherUnder(*node.child(i), scope);
}

// The scope's own choice if it can take the focus, else the first in reading order, else null. The
// fallback refills candidates_, rects_ and order_, so earlier indices no longer hold.
Selectable* FocusNavigator::DefaultOf(FocusScope& scope) {
    if (Selectable* first = scope.firstSelected.Get(); first && CanFocus(*first, scope)) return first;
    Gather(scope);
    if (candidates_.empty()) return nullptr;
    ReadingOrder(rects_, order_);
    return candidates_[static_cast<std::size_t>(order_.front())];
}

void FocusNavigator::Give(Selectable* selectable) {
    focused_ = selectable;
    hasFocus_ = selectable != nullptr;
    if (FocusScope* top = topScope()) top->remembered_ = selectable;
    UpdateMark();
}

void FocusNavigator::SetFocus(Selectable& selectable) {
    Refresh();
    FocusScope* top = topScope();
    // A selectable outside the top scope is refused, so a dialog keeps the focus from what lies
    // below it.
    if (top && CanFocus(selectable, *top)) Give(&selectable);
}

// Hovering moves the focus without showing the mark, so the next key step starts from what was
// last pointed at.
void FocusNavigator::PointerEntered(Selectable& selectable) {
    FocusScope* top = topScope();
    if (top && CanFocus(selectable, *top)) Give(&selectable);
}

void FocusNavigator::PointerUsed() {
    markShown_ = false;
    UpdateMark();
}

void FocusNavigator::Refresh() {
    FocusScope* top = topScope();
    // Compared by number and not by pointer, which also catches a scope that was closed and opened
    // again between two calls.
    const std::uint64_t sequence = top ? top->sequence_ : 0;
    if (sequence != scopeSequence_) {
        // Another scope is on top: it takes the focus back where it left it, or starts on its main action.
        scopeSequence_ = sequence;
        Selectable* back = top ? top->remembered_.Get() : nullptr;
        Give(top ? (back && CanFocus(*back, *top) ? back : DefaultOf(*top)) : nullptr);
    } else if (hasFocus_ && top) {
        // hasFocus_ outlives a destroyed object, so a null here means the focus was lost and needs
        // a new home, not that there was none.
        Selectable* current = focused_.Get();
        if (!current || !CanFocus(*current, *top)) Give(DefaultOf(*top));
    }
    UpdateMark();
}

void FocusNavigator::UpdateMark() {
    Selectable* want = markShown_ ? focused() : nullptr;
    Selectable* had = marked_.Get();
    // Selectables hear only of changes, so this can be called after every step that might matter.
    if (want == had) return;
    if (had) had->SetFocusMarked(false);
    if (want) want->SetFocusMarked(true);
    marked_ = want;
}

MoveDirection FocusNavigator::StickDirection(const Input& input) const {
    const float x = input.gamepadAxis(Axis::Horizontal), y = input.gamepadAxis(Axis::Vertical);
    if (std::max(std::fabs(x), std::fabs(y)) < stickThreshold) return MoveDirection::None;
    // The stronger axis decides and a tie goes to the vertical: 0.8 and 0.8 is Up.
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void FocusNavigator::Step(Input& input, float dt) {
    Refresh();
    const MoveDirection stick = StickDirection(input);
    const bool stickTipped = stick != stick_;
    // Stored before the early return, so a stick held through a suspension isn't taken for a new
    // tip afterwards.
    stick_ = stick;
    if (!topScope() || suspended) {
        held_ = MoveDirection::None;
        return;
    }

    MoveDirection pressed = MoveDirection::None;
    for (std::size_t i = 0; i < std::size(kStepKeys); ++i) {
        // Key and button are both taken, even when one would do, so neither press is left over.
        // With several directions at once the last in the table wins: Up and Left give Left.
        const bool key = Take(input, kStepKeys[i]);
        if (Take(input, kStepPads[i]) || key) pressed = kSteps[i];
    }
    if (pressed == MoveDirection::None && stickTipped) pressed = stick;
    if (pressed != MoveDirection::None) {
        held_ = pressed;
        repeatIn_ = repeatDelay;
        Move(pressed);
    } else if (held_ != MoveDirection::None && (StepHeld(input, held_) || stick_ == held_)) {
        repeatIn_ -= dt;
        if (repeatIn_ <= 0.0f) {
            // Added and not reset, so the overshoot carries over and the rate holds at uneven
            // frame times. With a delay of 0.4 and an interval of 0.1, moves come at 0, 0.4, 0.5
            // and 0.6 seconds, at most one a frame.
            repeatIn_ += repeatInterval;
            Move(held_);
        }
    } else {
        held_ = MoveDirection::None;
    }

    if (input.GetKeyDown(Key::Tab)) {
        input.Use(Key::Tab);
        Cycle(input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift) ? -1 : 1);
    }

    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space) || input.GetPadButtonDown(PadButton::A)) {
        // With nothing focused the presses stay unused for others to read.
        if (Selectable* target = focused()) {
            input.Use(Key::Return);
            input.Use(Key::Space);
            input.Use(PadButton::A);
            markShown_ = true;
            UpdateMark();
            target->OnSubmit();
            // The handler may have opened or closed a scope or disabled the target, so the focus
            // is settled again before cancel is looked at.
            Refresh();
        }
    }

    // A scope that binds nothing to its back keys leaves them to the game (the menu's quit question).
    if (FocusScope* top = topScope(); top && top->onCancel.Count() > 0) {
        if (TakeCancel(input)) {
            markShown_ = true;
            UpdateMark();
            top->onCancel.Raise();
            Refresh();
        }
    }
}

bool FocusNavigator::TakeCancel(Input& input) const {
    bool taken = false;
    // Take stands before the `||` so that it runs for each key; the other way round, a second back
    // key pressed in the same frame would stay unused.
    for (Key k : cancelKeys) taken = Take(input, k) || taken;
    for (PadButton b : {cancelPad, PadButton::Back, PadButton::Start}) taken = (b != PadButton::None && Take(input, b)) || taken;
    return taken;
}

void FocusNavigator::Move(MoveDirection step) {
    markShown_ = true;
    UpdateMark();
    FocusScope* top = topScope();
    if (!top) return;
    Selectable* current = focused();
    if (!current) {
        // The first step only brings the focus in; it doesn't also move on from there.
        Give(DefaultOf(*top));
        return;
    }
    // A selectable that uses the step itself returns true and keeps the focus.
    if (current->OnMove(step)) return;
    const Rect from = current->gameObject().GetComponent<RectTransform>()->PixelRect();
    Gather(*top);
    // The current object is among the candidates, but its centre is no distance ahead of itself,
    // so it can't be picked. With nothing that way the result is -1 and the focus stays.
    const int next = FindInDirection(from, rects_, step);
    if (next >= 0) Give(candidates_[static_cast<std::size_t>(next)]);
}

void FocusNavigator::Cycle(int step) {
    markShown_ = true;
    UpdateMark();
    FocusScope* top = topScope();
    if (!top) return;
    Gather(*top);
    if (candidates_.empty()) return;
    ReadingOrder(rects_, order_);
    const int n = static_cast<int>(order_.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (candidates_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])] == focused()) at = i;
    // Without a current place, forward starts at the first and backward at the last. Adding n
    // before the second remainder wraps negatives: from 0 of 4, one step back gives -1, then 3.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    Give(candidates_[static_cast<std::size_t>(order_[static_cast<std::size_t>(next)])]);
}

}  // namespace engine
