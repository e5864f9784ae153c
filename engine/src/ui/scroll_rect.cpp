/*
 * Moves a content rect within a viewport by drag and by inertia. A drag remembers the press point
 * and the content's position, and each move places the content from those two. LateUpdate measures
 * the speed while dragging and lets it decay afterwards. Both ways pass through Clamp, which
 * applies the axis switches and the edges, and then SetContentPosition, which moves the content
 * and raises the change event.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ScrollRect::View() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content || !View()) return;
    dragging_ = true;
    velocity = {};
    // From the press, so the content keeps under the finger across the drag threshold.
    pointerStart_ = View()->ScreenToLocal(e.pressPosition);
    contentStart_ = content->anchoredPosition();
    previousPosition_ = contentStart_;
    onBeginDrag.Raise();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content) return;
    // The delta runs from the start of the drag and not from the last event, so movement lost to
    // clamping does not build up into an offset between finger and content.
    const Vec2 delta = View()->ScreenToLocal(e.position) - pointerStart_;
    SetContentPosition(Clamp(contentStart_ + delta));
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Raise();
}

void ScrollRect::OnDisable() {
    // Neither a drag nor a fling may resume when the component is enabled again.
    dragging_ = false;
    velocity = {};
}

Vec2 ScrollRect::Clamp(Vec2 position) const {
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    if (movementType != ScrollMovement::Clamped) return position;
    // Content bounds in the viewport's space at the proposed position.
    const Rect view = View()->rect();
    const Rect local = content->rect();
    // The matrix holds the content's current position, so this offset carries the bounds to the
    // proposed one.
    const Vec2 offset = position - content->anchoredPosition();
    const Affine2 m = content->LocalToParent(view);
    const Vec2 lo = m.Apply(local.min()) + offset, hi = m.Apply(local.max()) + offset;
    // Short content rests at the left or the top edge; long content covers the viewport.
    auto axis = [](float p, float cMin, float cMax, float vMin, float vMax, bool restAtMax) {
        if (cMax - cMin <= vMax - vMin) return restAtMax ? p + (vMax - cMax) : p + (vMin - cMin);
        // Long content may leave no gap at either edge. With a view of 0 to 100 and content at 10
        // to 210, p drops by 10 and the content spans 0 to 200.
        if (cMin > vMin) return p - (cMin - vMin);
        if (cMax < vMax) return p + (vMax - cMax);
        return p;
    };
    // y runs upwards, so the top edge is the maximum and short content rests there; on x it rests
    // at the minimum, the left.
    if (horizontal) position.x = axis(position.x, lo.x, hi.x, view.x, view.x + view.width, false);
    if (vertical) position.y = axis(position.y, lo.y, hi.y, view.y, view.y + view.height, true);
    return position;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    if (position == content->anchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onValueChanged.Raise(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = GameTime().unscaledDeltaTime;
    if (dt <= 0) return;
    const Vec2 position = content->anchoredPosition();
    if (dragging_) {
        // Smoothed so one jittery frame does not decide the fling.
        const Vec2 frameVelocity = (position - previousPosition_) / dt;
        // The newest frame weighs ten times dt: 0.2 at 20 ms, and all of it from 100 ms up.
        velocity = Vec2::Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
    } else if (velocity.x != 0 || velocity.y != 0) {
        if (!inertia) {
            velocity = {};
        } else {
            // The rate is the share of speed left after one second, whatever the frame rate: 0.25
            // leaves half after 0.5 s.
            velocity *= std::pow(decelerationRate, dt);
            if (velocity.Length() < 1.0f) velocity = {};
            const Vec2 next = position + velocity * dt;
            const Vec2 clamped = Clamp(next);
            // A changed axis has met an edge or is locked, so its speed is dropped there while the
            // other axis glides on.
            if (clamped.x != next.x) velocity.x = 0;
            if (clamped.y != next.y) velocity.y = 0;
            SetContentPosition(clamped);
        }
    }
    previousPosition_ = content->anchoredPosition();
}

}  // namespace engine
