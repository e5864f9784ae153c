/*
 * Turns the frame's mouse and touch input into enter, exit, down, up, click and drag calls on
 * interface objects. Update keeps one Pointer for the mouse, under id -1, and one for each finger;
 * Process compares the new position and button with the stored ones to decide what to send, and
 * hands the end of a press to Release. The focus navigator is stepped in BeforeUpdate and
 * refreshed in LateUpdate, so that objects closed or disabled in between lose the focus within the
 * frame.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine {
namespace {

// A null or inactive target is skipped, so callers can pass a handle's object as it is. Each
// handler is checked just before its call, because an earlier one may have disabled it.
template <typename Fn>
void Send(GameObject* target, Fn&& fn) {
    if (!target || !target->activeInHierarchy()) return;
    // By index up to the count at the start: a handler may add components, which wait for the next
    // event (components go only at the end of the frame).
    const std::size_t count = target->components().size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched afresh on each pass, since a handler that adds a component may move the list's
        // storage.
        Component* c = target->components()[i].get();
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->isActiveAndEnabled()) fn(*h);
    }
}

}  // namespace

// Climbs from the hit object, so a label inside a button leads to the button. With wantsDrag set,
// only a handler that asks for drags counts: a button in a draggable list takes the press while
// the list takes the drag.
GameObject* FindHandlerObject(GameObject* start, bool wantsDrag) {
    for (GameObject* o = start; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && (!wantsDrag || h->WantsDrag())) return o;
        }
    }
    return nullptr;
}

EventSystem& EventSystem::Ensure() { return FindOrCreateSingleton<EventSystem>("EventSystem", SingletonLifetime::Process); }

EventSystem* EventSystem::current() { return FindSingleton<EventSystem>(); }

void EventSystem::OnEnable() { Engine::Get().AddSystem(this); }

void EventSystem::BeforeUpdate() {
    Engine& engine = Engine::Get();
    // Unscaled time keeps a held direction repeating while game time is slowed or stopped.
    focus_.Step(engine.input(), engine.time().unscaledDeltaTime);
}

void EventSystem::LateUpdate() { focus_.Refresh(); }

void EventSystem::OnDisable() {
    Engine::Get().RemoveSystem(this);
    // State is dropped without up or exit calls. A mouse button still held when the system comes
    // back therefore counts as a new press.
    for (Pointer& p : pointers_) {
        p.down = p.dragging = false;
        p.pressed.Reset();
        p.dragged.Reset();
        p.hovered.Reset();
    }
}

Graphic* EventSystem::RaycastScreen(Vec2 screen) {
    const float h = static_cast<float>(Engine::Get().application().screenHeight);
    // Input measures y up from the bottom and canvases down from the top: on a screen 1080 high,
    // 1000 becomes 80.
    const Vec2 pixel{screen.x, h - screen.y};
    for (Canvas* c : Engine::Get().render().CanvasesTopMostFirst())
        if (Graphic* g = c->Raycast(pixel)) return g;
    return nullptr;
}

// Answers for the position last processed for this pointer. An id without an entry, such as a
// finger already lifted, is over nothing.
bool EventSystem::IsPointerOverInterface(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return RaycastScreen(p.position) != nullptr;
    return false;
}

// Don't hold on to the result: adding or erasing pointers may invalidate it.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    pointers_.push_back(p);
    return pointers_.back();
}

bool EventSystem::PointerActivity(const Input& input) {
    const Vec2 mouse = input.mousePosition();
    // The first call only learns where the mouse is; otherwise the jump from the initial value
    // would count as movement and hide the focus mark.
    const bool moved = mouseKnown_ && (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y);
    lastMouse_ = mouse;
    mouseKnown_ = true;
    for (int b = 0; b < 3; ++b)
        if (input.GetMouseButtonDown(b)) return true;
    return moved || !input.touches().empty();
}

void EventSystem::Update() {
    const Input& input = Engine::Get().input();
    if (PointerActivity(input)) focus_.PointerUsed();
    for (Pointer& p : pointers_) p.seen = false;
    if (!input.touches().empty()) {
        for (const Touch& t : input.touches()) {
            Pointer& p = PointerFor(t.fingerId);
            p.seen = true;
            // A new finger starts where it landed, so its first delta is zero.
            if (t.phase == TouchPhase::Began && !p.down) p.position = t.position;
            // A finger resting where it was changes nothing.
            if (t.phase == TouchPhase::Stationary && p.down && t.position.x == p.position.x && t.position.y == p.position.y)
                continue;
            Process(p, t.position, t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
        }
    } else {
        // The mouse is handled only in frames without touches.
        Pointer& mouse = PointerFor(-1);
        mouse.seen = true;
        // A click quicker than a frame still presses and releases.
        if (input.GetMouseButtonDown(0) && !input.GetMouseButton(0) && !mouse.down)
            Process(mouse, input.mousePosition(), true);
        // The ray cast walks every interface object: only for a mouse that moved or pressed.
        const Vec2 at = input.mousePosition();
        if (at.x != mouse.position.x || at.y != mouse.position.y || input.GetMouseButton(0) != mouse.down)
            Process(mouse, at, input.GetMouseButton(0));
    }
    // A finger that vanished without an end (focus loss) lets go where it was.
    for (Pointer& p : pointers_)
        if (!p.seen && p.id != -1 && p.down) Process(p, p.position, false);
    // Lifted fingers are forgotten, but the mouse stays, because its hover and last position are
    // needed in the next frame.
    std::erase_if(pointers_, [](const Pointer& p) { return p.id != -1 && !p.down; });
}

void EventSystem::Process(Pointer& p, Vec2 position, bool down) {
    PointerEventData data;
    data.pointerId = p.id;
    data.position = position;
    // Must be taken before p.position is overwritten below.
    data.delta = position - p.position;
    data.pressPosition = p.pressPosition;
    data.dragging = p.dragging;
    p.position = position;

    Graphic* hit = RaycastScreen(position);
    GameObject* under = hit ? &hit->gameObject() : nullptr;
    GameObject* handler = FindHandlerObject(under, false);
    const bool touch = p.id != -1;

    // A mouse hovers at any time, a finger only while it touches. p.down is still set on the frame
    // of release, so that frame counts too.
    if (handler != p.hovered.Get() && (!touch || down || p.down)) {
        Send(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(data); });
        p.hovered = handler;
        Send(handler, [&](PointerHandler& h) { h.OnPointerEnter(data); });
    }

    if (down && !p.down) {
        p.down = true;
        p.pressPosition = data.pressPosition = position;
        p.pressed = handler;
        // The drag target is fixed at the press; moving over other objects later doesn't change
        // it.
        p.dragged = FindHandlerObject(under, true);
        Send(handler, [&](PointerHandler& h) { h.OnPointerDown(data); });
    } else if (down && p.down) {
        // Measured from the press, not from the last frame, so slow movement adds up: with a
        // threshold of 10, steps of 4 start the drag on the third.
        if (!p.dragging && p.dragged && Vec2::Distance(position, p.pressPosition) >= dragThreshold) {
            p.dragging = data.dragging = true;
            // The drag takes over from the pressed object, which gets its up now and is forgotten,
            // so the release won't click it. When both are the same object the press is kept, and
            // a click can still follow.
            if (p.pressed.Get() != p.dragged.Get()) {
                Send(p.pressed.Get(), [&](PointerHandler& h) { h.OnPointerUp(data); });
                p.pressed.Reset();
            }
            Send(p.dragged.Get(), [&](PointerHandler& h) { h.OnBeginDrag(data); });
        }
        if (p.dragging && (data.delta.x != 0 || data.delta.y != 0))
            Send(p.dragged.Get(), [&](PointerHandler& h) { h.OnDrag(data); });
    } else if (!down && p.down) {
        Release(p, data, handler);
        if (touch) {
            Send(p.hovered.Get(), [&](PointerHandler& h) { h.OnPointerExit(data); });
            p.hovered.Reset();
        }
    }
}

// Sends up, then click, then end of drag. data.dragging keeps its value throughout, so up and
// click handlers can tell that a drag was under way.
void EventSystem::Release(Pointer& p, const PointerEventData& data, GameObject* under) {
    p.down = false;
    GameObject* pressed = p.pressed.Get();
    Send(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
    // A click needs the release over the object that took the press.
    if (pressed && pressed == under) Send(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
    if (p.dragging) Send(p.dragged.Get(), [&](PointerHandler& h) { h.OnEndDrag(data); });
    p.dragging = false;
    p.pressed.Reset();
    p.dragged.Reset();
}

}  // namespace engine
